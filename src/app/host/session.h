#pragma once

#include "app/host/options.h"
#include "platform/core/runtime.h"
#include "platform/core/subscription.h"

namespace sweetspot {

// One run of the application: the Runtime, with the options, the device, the seed and the named
// scenes in place. Whoever holds it takes the steps.
class Session {
 public:
  // Throws a one-line reason when the package or the display is missing.
  explicit Session(const Options& options);
  // Tells the scene that the application quits, then takes everything down.
  ~Session();

  // Loads the scene that the options name. Throws for an unknown one.
  void Start();

 private:
  Runtime runtime_;
  Disposables lifecycle_;
};

}  // namespace sweetspot
