#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "scriptbridge/script_table.h"

namespace sweetspot {

struct ComponentSetup;

// Hands its callbacks to the functions of a script's table: "OnWake" and "OnDestroy" get the table
// and the behaviour; "OnStart", "OnUpdate" and "OnLateUpdate" get nothing.
class LuaBehaviour : public Component {
 public:
  // The object's behaviour for that script, which is added if it has none.
  static LuaBehaviour& Create(SceneObject& attach, const std::string& luaPath);

  explicit LuaBehaviour(std::string luaPath) : LuaPath(std::move(luaPath)) {}
  explicit LuaBehaviour(const ComponentSetup& setup);

  virtual void Init() { Reload(); }
  // Throws unless the script returns a table.
  void Reload();
  std::any CallLuaFunction(std::string_view function, const ScriptArgs& args = {});

  std::string LuaPath;

 protected:
  void OnWake() override;
  void OnStart() override { CallLuaFunction("OnStart"); }
  void OnDestroy() override { CallWithSelf("OnDestroy"); }

 private:
  void OnUpdate() override { CallLuaFunction("OnUpdate"); }
  void OnLateUpdate() override { CallLuaFunction("OnLateUpdate"); }
  void CallWithSelf(std::string_view function);

  ScriptTablePtr cacheTable_;
};

namespace LuaBehaivourExtensions {

inline LuaBehaviour& AddLuaComponent(SceneObject& object, const std::string& luaPath) {
  return LuaBehaviour::Create(object, luaPath);
}

// Nothing when the table has no such function.
std::any CallFunc(const IScriptTable& table, std::string_view funcName, const ScriptArgs& args);

}  // namespace LuaBehaivourExtensions
}  // namespace sweetspot
