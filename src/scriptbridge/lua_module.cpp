#include "scriptbridge/lua_module.h"

namespace sweetspot {

Routine LuaModule::Init() {
  co_await NextFrame();
  isInited_ = true;
}

}  // namespace sweetspot
