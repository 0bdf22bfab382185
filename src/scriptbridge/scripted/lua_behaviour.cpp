#include "scriptbridge/scripted/lua_behaviour.h"

#include <stdexcept>

#include "framework/debuger.h"
#include "platform/scene/assets/component_registry.h"
#include "scriptbridge/lua_module.h"

namespace sweetspot {

LuaBehaviour& LuaBehaviour::Create(SceneObject& attach, const std::string& luaPath) {
  for (const auto& component : attach.Components()) {
    auto* behaviour = dynamic_cast<LuaBehaviour*>(component.get());
    if (behaviour && behaviour->LuaPath == luaPath) return *behaviour;
  }
  // It is woken by hand, so that the caller hears of a script that fails.
  LuaBehaviour& added = attach.Add<LuaBehaviour>("");
  added.LuaPath = luaPath;
  added.OnWake();
  return added;
}

LuaBehaviour::LuaBehaviour(const ComponentSetup& setup)
    : LuaPath(setup.properties["LuaPath"].TextOr("")) {}

void LuaBehaviour::Reload() {
  cacheTable_ = nullptr;
  cacheTable_ = AsScriptTable(LuaModule::Instance().CallScript(LuaPath));
  Debuger::Assert(cacheTable_, "{0} Script Must Return Lua Table with functions!", LuaPath);
}

std::any LuaBehaviour::CallLuaFunction(std::string_view function, const ScriptArgs& args) {
  if (!LuaModule::Instance().CacheMode) Reload();
  // The call may reload the script, and the table has to last until it returns.
  const ScriptTablePtr table = cacheTable_;
  if (!table) throw std::runtime_error(LuaPath + ": cannot get table!");
  return LuaBehaivourExtensions::CallFunc(*table, function, args);
}

void LuaBehaviour::OnWake() {
  if (LuaPath.empty()) return;
  Init();
  CallWithSelf("OnWake");
}

void LuaBehaviour::CallWithSelf(std::string_view function) {
  CallLuaFunction(function, {cacheTable_, Handle<LuaBehaviour>(this)});
}

std::any LuaBehaivourExtensions::CallFunc(const IScriptTable& table, std::string_view funcName,
                                          const ScriptArgs& args) {
  const ScriptFunction function = table.Function(funcName);
  return function ? function(args) : std::any();
}

}  // namespace sweetspot
