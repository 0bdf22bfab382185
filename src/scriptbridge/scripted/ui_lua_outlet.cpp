#include "scriptbridge/scripted/ui_lua_outlet.h"

#include <fmt/core.h>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/core/type_name.h"
#include "platform/scene/assets/component_registry.h"
#include "scriptbridge/script_table.h"

namespace sweetspot {
namespace {

Component* FindComponent(const SceneObject& object, const std::string& type,
                         UILuaOutlet::Lookup lookup) {
  Component* registered = Runtime::Get<ComponentRegistry>().FindOn(object, type);
  if (registered || lookup == UILuaOutlet::Lookup::Registered) return registered;
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    if (TypeName(typeid(component)) == type) return &component;
  }
  return nullptr;
}

}  // namespace

UILuaOutlet::UILuaOutlet(const ComponentSetup& setup)
    : FillByObjectName(setup.properties["FillByObjectName"].BoolOr(false)) {
  for (const Property& info : setup.properties["OutletInfos"].items) {
    OutletInfos.push_back({info["Name"].TextOr(""),
                           info["ComponentType"].TextOr(std::string(kObjectType)),
                           Handle<SceneObject>(setup.ObjectAt(info["Object"]))});
  }
}

void UILuaOutlet::HandTo(IScriptTable& table, Lookup lookup) const {
  for (const auto& [name, type, target] : OutletInfos) {
    const auto* object = std::get_if<Handle<SceneObject>>(&target);
    if (!object || !*object || type == kObjectType) {
      table.Set(name, std::visit([](const auto& handle) { return std::any(handle); }, target));
    } else if (Component* component = FindComponent(**object, type, lookup)) {
      table.Set(name, Handle<Component>(component));
    } else {
      EngineLog::Error(fmt::format("Missing Component `{0}` at object `{1}` which named `{2}`",
                                   type, (*object)->Name(), name));
    }
  }
}

UILuaOutletCollection::UILuaOutletCollection(const ComponentSetup& setup) {
  for (const Property& path : setup.properties["UILuaOutlets"].items) {
    carriers_.push_back(setup.ObjectAt(path));
  }
}

std::vector<const UILuaOutlet*> UILuaOutletCollection::UILuaOutlets() const {
  std::vector<const UILuaOutlet*> outlets;
  for (const Handle<SceneObject>& carrier : carriers_) {
    if (const auto* outlet = carrier ? carrier->Find<UILuaOutlet>() : nullptr) {
      outlets.push_back(outlet);
    }
  }
  return outlets;
}

}  // namespace sweetspot
