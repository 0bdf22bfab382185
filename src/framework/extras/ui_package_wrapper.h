#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace sweetspot {

// An older way to load a UI package of one atlas, past the ResManager. Whatever its files are
// called, the toolkit knows it as "fui/main". Destroying the wrapper abandons the load.
class UIPackageWrapper {
 public:
  UIPackageWrapper(std::string name, std::function<void(bool isOk)> onComplete);

 private:
  static Routine Load(std::string name, std::function<void(bool)> onComplete);

  RoutineHost loading_;
};

}  // namespace sweetspot
