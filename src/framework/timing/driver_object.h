#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace sweetspot {

// What a manager wants from the engine in every step; either may be left out.
struct DriverCallbacks {
  std::function<void()> update;
  std::function<void()> lateUpdate;
};

// Makes a persistent scene object whose component forwards the engine's callbacks to a manager and
// can host its routines.
Component& CreateDriverObject(std::string name, DriverCallbacks callbacks = {});

}  // namespace sweetspot
