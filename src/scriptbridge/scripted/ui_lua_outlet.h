#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/scene_object.h"

namespace sweetspot {

class IScriptTable;
struct ComponentSetup;

// Names the objects and components that a window's script finds in its table.
class UILuaOutlet final : public Component {
 public:
  // Asks for the object itself, which is also its own transform.
  static constexpr std::string_view kObjectType = "SceneObject";

  // Whether a type that the ComponentRegistry lacks is looked for among the classes' own names.
  enum class Lookup { Registered, AnyClass };

  struct OutletInfo {
    std::string Name;
    std::string ComponentType;
    std::variant<Handle<SceneObject>, Handle<Component>> Object;
  };

  UILuaOutlet() = default;
  // "OutletInfos" is a list of records in which "Object" is a path.
  explicit UILuaOutlet(const ComponentSetup& setup);

  // A component that is missing is logged, and its key stays unset.
  void HandTo(IScriptTable& table, Lookup lookup) const;

  bool FillByObjectName = false;
  std::vector<OutletInfo> OutletInfos;
};

// Gathers the outlets of several objects for one window.
class UILuaOutletCollection final : public Component {
 public:
  // "UILuaOutlets" is a list of paths.
  explicit UILuaOutletCollection(const ComponentSetup& setup);

  // In order, without those that are gone.
  std::vector<const UILuaOutlet*> UILuaOutlets() const;

 private:
  // While a template is copied, the outlets may not be on their objects yet.
  std::vector<Handle<SceneObject>> carriers_;
};

}  // namespace sweetspot
