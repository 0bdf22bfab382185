#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

// Stagecraft for everything that stands in the stadium.
namespace sweetspot::Props {

// The render layer of the role, the balls and the car.
inline constexpr int kActorLayer = 9;

// A new copy of a template that is loaded already. With a position, it is not rotated.
SceneObject& Spawn(const std::string& path);
SceneObject& Spawn(const std::string& path, const Vec3& position);
// Destroys the object, if there is one, and empties the handle at once.
void Discard(Handle<SceneObject>& object);

// The first descendant of that name. A model without it is faulty, and this throws.
SceneObject& Anchor(const SceneObject& model, std::string_view name);
// Puts the object at the origin of the anchor, or of the scene.
void Pin(SceneObject& object, SceneObject* anchor);

}  // namespace sweetspot::Props
