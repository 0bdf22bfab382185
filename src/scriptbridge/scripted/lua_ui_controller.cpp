#include "scriptbridge/scripted/lua_ui_controller.h"

#include "framework/debuger.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/controls/touch_dispatcher.h"
#include "scriptbridge/lua_module.h"
#include "scriptbridge/scripted/ui_lua_outlet.h"

namespace sweetspot {

void LuaUIController::OnOpen(const UIArgs& args) {
  lastOnOpenArgs_ = args;
  const ScriptTablePtr table = CheckInitScript();
  const ScriptFunction onOpen = table->Function("OnOpen");
  if (!onOpen) {
    Log::Error("Not Exists `OnOpen` in lua: {0}", UITemplateName);
    return;
  }
  ScriptArgs withTable = args;
  withTable.insert(withTable.begin(), std::any(table));
  onOpen(withTable);
}

void LuaUIController::OnClose() {
  const ScriptTablePtr table = CheckInitScript();
  if (const ScriptFunction onClose = table->Function("OnClose")) onClose({table});
}

bool LuaUIController::IsCachedLuaTable() const { return LuaModule::Instance().CacheMode; }

ScriptTablePtr LuaUIController::CheckInitScript() {
  if (!IsCachedLuaTable()) ClearLuaTableCache();
  LuaModule& module = LuaModule::Instance();
  module.DoImportScript(UILuaPath());

  const Handle<LuaUIController> controller = this;
  constexpr std::string_view kNoTable = "{0} Script Must Return Lua Table with functions!";
  ScriptTablePtr table = AsScriptTable(module.CallScript(UILuaPath()));
  Debuger::Assert(table, kNoTable, UITemplateName);
  if (const ScriptFunction make = table->Function("new")) {
    table = AsScriptTable(make({controller}));
    // What "new" makes is the window's table, and must be one just as well.
    Debuger::Assert(table, kNoTable, UITemplateName);
  }
  luaTable_ = table;
  SetOutlet(*table);

  const ScriptFunction onInit = table->Function("OnInit");
  Debuger::Assert(onInit, "Must have OnInit function - {0}", UITemplateName);
  table->Set("Controller", controller);
  onInit({table, controller});
  return table;
}

void LuaUIController::ClearLuaTableCache() {
  luaTable_ = nullptr;
  LuaModule::Instance().ClearCache(UILuaPath());
  Log::Warning("Reload Lua: {0}", UILuaPath());
}

void LuaUIController::SetOutlet(IScriptTable& table) const {
  if (const auto* collection = Object().Find<UILuaOutletCollection>()) {
    for (const UILuaOutlet* outlet : collection->UILuaOutlets()) {
      outlet->HandTo(table, UILuaOutlet::Lookup::AnyClass);
    }
  } else if (const auto* outlet = Object().Find<UILuaOutlet>()) {
    outlet->HandTo(table, UILuaOutlet::Lookup::AnyClass);
  }
}

void LuaUIController::SetOutletSingle(IScriptTable& table) const {
  const auto* outlet = Object().Find<UILuaOutlet>();
  if (outlet) outlet->HandTo(table, UILuaOutlet::Lookup::Registered);
}

std::any LuaUIController::GetControl(std::string_view typeName, std::string_view uri,
                                     SceneObject* findTrans, bool isLog) const {
  SceneObject* found = FindAt(uri, findTrans, isLog);
  if (!found) return {};
  if (typeName == UILuaOutlet::kObjectType) return Handle<SceneObject>(found);
  const Handle<Component> component = Runtime::Get<ComponentRegistry>().FindOn(*found, typeName);
  return component ? std::any(component) : std::any();
}

void UGUILuaBridge::InitBridge() {
  UGUIBridge::InitBridge();
  dispatcher_->Object().Get<TouchFeed>().forceActive = true;
}

}  // namespace sweetspot
