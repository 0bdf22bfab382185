#pragma once

#include "framework/engine/app_engine.h"

namespace sweetspot {

// The base of a root behaviour. When it wakes, it starts the application engine with its modules.
class TolvaneGame : public Component, public IAppEntry {
 public:
  // The one that woke last.
  static Handle<TolvaneGame> Instance();

 protected:
  // In the order of their start. The base has the script module alone.
  virtual AppEngine::Modules CreateModules();
  void OnWake() override;
};

}  // namespace sweetspot
