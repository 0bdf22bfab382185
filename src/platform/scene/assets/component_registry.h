#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/assets/property.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

class Asset;
class Texture;

// What a component is made from while its template is instantiated. All objects of the copy exist
// by then, with their drawables, cameras and clip players, and nothing has woken yet.
struct ComponentSetup {
  // The object that a text names by its path from the template's root ("" is the root); null for
  // nothing. A path that leads nowhere throws.
  SceneObject* ObjectAt(const Property& path) const;
  // The asset that a record {bundle, name} names among the loaded bundles; null for nothing.
  std::shared_ptr<Asset> AssetAt(const Property& reference) const;
  std::shared_ptr<Texture> TextureAt(const Property& reference) const;

  const Property& properties;
  SceneObject& root;
};

// A type that is known by name.
struct NamedType {
  // A new instance of a class that was registered as a `Base`; null for any other type.
  template <class Base>
  std::shared_ptr<Base> Create() const {
    const std::any made = create ? create() : std::any();
    const auto* instance = std::any_cast<std::shared_ptr<Base>>(&made);
    return instance ? *instance : nullptr;
  }

  // These two are set for a component, the first only when a template can carry it.
  std::function<std::unique_ptr<Component>(const ComponentSetup&)> make;
  Component* (*find)(const SceneObject&) = nullptr;
  std::any (*create)() = nullptr;
};

// Knows component types, and a few other classes, by name; a service. The platform's own are there
// from the start.
class ComponentRegistry {
 public:
  using Types = std::map<std::string, NamedType, std::less<>>;

  ComponentRegistry();

  // Templates can carry a T that is made from a `const ComponentSetup&`, or else from nothing.
  template <std::derived_from<Component> T>
  void Register(std::string typeName) {
    NamedType& type = types_[std::move(typeName)];
    type.find = [](const SceneObject& object) -> Component* { return object.Find<T>(); };
    if constexpr (std::constructible_from<T, const ComponentSetup&>) {
      type.make = [](const ComponentSetup& setup) { return std::make_unique<T>(setup); };
    } else if constexpr (std::default_initializable<T>) {
      type.make = [](const ComponentSetup&) { return std::make_unique<T>(); };
    }
  }

  // A class that is no component, for a setting that names an implementation of `Base`.
  template <class Base, std::derived_from<Base> T>
  void RegisterClass(std::string typeName) {
    types_[std::move(typeName)].create = [] {
      return std::any(std::shared_ptr<Base>(std::make_shared<T>()));
    };
  }

  const Types& All() const { return types_; }
  // Null for a name that is unknown.
  const NamedType* Find(std::string_view typeName) const;
  // Throws for a type that is unknown or cannot be made.
  std::unique_ptr<Component> Make(std::string_view typeName, const ComponentSetup& setup) const;
  // The object's first component of the named type; null also when the type is unknown.
  Component* FindOn(const SceneObject& object, std::string_view typeName) const;

 private:
  Types types_;
};

}  // namespace sweetspot
