#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/assets/property.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

class Texture;

// What a component is made from while its template is instantiated. All objects of the copy exist
// by then, with their drawables, cameras and clip players, and nothing has woken yet.
struct ComponentSetup {
  // The object that a text names by its path from the template's root ("" is the root); null for
  // nothing. A path that leads nowhere throws.
  SceneObject* ObjectAt(const Property& path) const;
  // The texture that a record {bundle, name} names among the loaded bundles; null for nothing.
  std::shared_ptr<Texture> TextureAt(const Property& reference) const;

  const Property& properties;
  SceneObject& root;
};

// Knows component types by name; a service. The platform's own are there from the start.
class ComponentRegistry {
 public:
  ComponentRegistry();

  // Templates can carry a T that is made from a `const ComponentSetup&`, or else from nothing.
  template <std::derived_from<Component> T>
  void Register(std::string typeName) {
    Type& type = types_[std::move(typeName)];
    type.find = [](const SceneObject& object) -> Component* { return object.Find<T>(); };
    if constexpr (std::constructible_from<T, const ComponentSetup&>) {
      type.make = [](const ComponentSetup& setup) { return std::make_unique<T>(setup); };
    } else if constexpr (std::default_initializable<T>) {
      type.make = [](const ComponentSetup&) { return std::make_unique<T>(); };
    }
  }

  // Throws for a type that is unknown or cannot be made.
  std::unique_ptr<Component> Make(std::string_view typeName, const ComponentSetup& setup) const;
  // The object's first component of the named type; null also when the type is unknown.
  Component* FindOn(const SceneObject& object, std::string_view typeName) const;

 private:
  struct Type {
    std::function<std::unique_ptr<Component>(const ComponentSetup&)> make;
    Component* (*find)(const SceneObject&) = nullptr;
  };

  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace sweetspot
