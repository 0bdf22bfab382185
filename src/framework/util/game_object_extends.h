#pragma once

#include <string_view>

#include "platform/scene/motion/tween.h"
#include "platform/scene/scene_object.h"

namespace sweetspot::GameObjectExtends {

// Puts the child under `parent`, or at the top of the scene.
inline void SetParent(SceneObject& child, SceneObject* parent, bool worldPositionStays) {
  child.SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

// The first descendant of that name, depth first; empty when there is none.
inline Handle<SceneObject> GetChildByName(const SceneObject& object, std::string_view name) {
  return object.FindDescendant(name);
}

template <class T>
Handle<T> GetChildComponentByName(const SceneObject& object, std::string_view name) {
  const SceneObject* child = object.FindDescendant(name);
  return child ? child->Find<T>() : nullptr;
}

// Sets the layer of every descendant; the object keeps its own.
void SetChildrenLayer(SceneObject& object, int layer);

// Moves the object to the position of `end` and turns it to the local rotation of `end`, together.
Tween DOMoveRotate(SceneObject& object, const SceneObject& end, double duration,
                   bool snapping = false);

// Pushes a model back along its own z, to where the UI shows it.
SceneObject& UnderFGUI(SceneObject& object);

// A random point at the distance `radius` from `center`.
Vec3 GetAroundRandLocation(const Vec3& center, float radius);

}  // namespace sweetspot::GameObjectExtends
