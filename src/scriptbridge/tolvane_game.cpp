#include "scriptbridge/tolvane_game.h"

#include "platform/scene/scene_object.h"
#include "scriptbridge/lua_module.h"
#include "scriptbridge/script_types.h"

namespace sweetspot {

Handle<TolvaneGame> TolvaneGame::Instance() { return Runtime::Get<Handle<TolvaneGame>>(); }

AppEngine::Modules TolvaneGame::CreateModules() { return {&LuaModule::Instance()}; }

void TolvaneGame::OnWake() {
  Object().SetPersistent();
  Runtime::Get<Handle<TolvaneGame>>() = this;
  RegisterScriptTypes();
  AppEngine::New(Object(), this, CreateModules());
}

}  // namespace sweetspot
