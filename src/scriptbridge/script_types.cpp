#include "scriptbridge/script_types.h"

#include "platform/core/runtime.h"
#include "platform/scene/assets/component_registry.h"
#include "scriptbridge/scripted/lua_behaviour.h"
#include "scriptbridge/scripted/lua_ui_controller.h"
#include "scriptbridge/scripted/ui_lua_outlet.h"

namespace sweetspot {

void RegisterScriptTypes() {
  auto& registry = Runtime::Get<ComponentRegistry>();
  registry.RegisterClass<IUIBridge, UGUIBridge>("Varnel.UI.UGUIBridge");
  registry.RegisterClass<IUIBridge, UGUILuaBridge>("Tolvane.UGUILuaBridge");
  registry.Register<UIWindowAsset>("Varnel.UI.UIWindowAsset");
  registry.Register<LuaBehaviour>("Tolvane.LuaBehaviour");
  registry.Register<UILuaOutlet>("UILuaOutlet");
  registry.Register<UILuaOutletCollection>("UILuaOutletCollection");
}

}  // namespace sweetspot
