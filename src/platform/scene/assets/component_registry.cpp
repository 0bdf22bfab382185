/*
 * Ties type names to the functions that make and find components, and turns a component's
 * properties into objects and assets. A template calls Make with a ComponentSetup, and the new
 * component's constructor can ask that setup for what its properties name. An absent property
 * gives null, but one that names something missing throws.
 */
#include "platform/scene/assets/component_registry.h"

#include <stdexcept>

#include "platform/scene/assets/bundle.h"
#include "platform/scene/controls/scroll_view.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/particle_emitter.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/sound/sound_source.h"

namespace sweetspot {

SceneObject* ComponentSetup::ObjectAt(const Property& path) const {
  if (!path) return nullptr;
  if (SceneObject* object = root.FindPath(path.TextOr(""))) return object;
  throw std::invalid_argument(root.Name() + " has no object \"" + path.text + "\"");
}

std::shared_ptr<Asset> ComponentSetup::AssetAt(const Property& reference) const {
  if (!reference) return nullptr;
  return Bundle::Resolve({reference["bundle"].TextOr(""), reference["name"].TextOr("")});
}

std::shared_ptr<Texture> ComponentSetup::TextureAt(const Property& reference) const {
  // Null as well when the asset exists but is no texture.
  return std::dynamic_pointer_cast<Texture>(AssetAt(reference));
}

// Templates name their components by these strings, so a changed name makes Make throw for
// templates already packed with the old one.
ComponentRegistry::ComponentRegistry() {
  Register<Area>("Area");
  Register<Camera>("Camera");
  Register<ClipPlayer>("ClipPlayer");
  Register<MeshView>("MeshView");
  Register<ParticleEmitter>("ParticleEmitter");
  Register<ScrollView>("ScrollView");
  Register<SoundListener>("SoundListener");
  Register<SoundSource>("SoundSource");
  Register<Sprite>("Sprite");
  Register<Text3D>("Text3D");
}

const NamedType* ComponentRegistry::Find(std::string_view typeName) const {
  const auto type = types_.find(typeName);
  return type == types_.end() ? nullptr : &type->second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view typeName,
                                                   const ComponentSetup& setup) const {
  const NamedType* type = Find(typeName);
  // A known type can still lack `make`: a class from RegisterClass, or a component with neither of
  // the constructors that Register looks for.
  if (type && type->make) return type->make(setup);
  throw std::invalid_argument("A template cannot carry a " + std::string(typeName));
}

Component* ComponentRegistry::FindOn(const SceneObject& object, std::string_view typeName) const {
  const NamedType* type = Find(typeName);
  return type && type->find ? type->find(object) : nullptr;
}

}  // namespace sweetspot
