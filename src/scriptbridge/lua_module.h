#pragma once

#include "framework/engine/app_engine.h"
#include "framework/singleton.h"

namespace sweetspot {

// The application engine's first module.
class LuaModule final : public Singleton<LuaModule>, public IModuleInitable {
 public:
  static LuaModule& Instance() { return Inst(); }

  Routine Init() override;
  bool IsInited() const { return isInited_; }

 private:
  bool isInited_ = false;
};

}  // namespace sweetspot
