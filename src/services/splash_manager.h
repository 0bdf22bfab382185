#pragma once

#include "framework/singleton.h"

namespace sweetspot {

// Hides the host activity's own splash screen: on SPLASH_NATIVE_HIDE, and at every pause and
// resume.
class SplashManager : public Singleton<SplashManager> {
 public:
  void OnCreate();

  void HideAndroidSplash();
};

}  // namespace sweetspot
