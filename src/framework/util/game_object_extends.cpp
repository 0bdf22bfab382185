/*
 * Helpers that relabel, move and place scene objects.
 */
#include "framework/util/game_object_extends.h"

#include <cmath>

#include "platform/core/random.h"

namespace sweetspot::GameObjectExtends {

void SetChildrenLayer(SceneObject& object, int layer) {
  for (SceneObject* child : object.Children()) {
    child->SetLayer(layer);
    // Recurses once per level, so the whole tree below the object is reached.
    SetChildrenLayer(*child, layer);
  }
}

Tween DOMoveRotate(SceneObject& object, const SceneObject& end, double duration, bool snapping) {
  return Tween::Sequence()
      .Append(Tween::Move(object, end.Position(), duration, snapping))
      .Join(Tween::Rotate(object, end.LocalRotation(), duration));
}

SceneObject& UnderFGUI(SceneObject& object) {
  object.Translate({0, 0, 100});
  return object;
}

Vec3 GetAroundRandLocation(const Vec3& center, float radius) {
  const float theta = Random::Shared().Float(0, 6.28f);
  const float phi = Random::Shared().Float(0, 6.28f);
  const float ring = std::sin(theta);
  // `ring` is the share of the radius in the xy plane. At theta 0 it is 0 and the point lies
  // straight along z; at theta 1.57 it is about 1 and phi picks the direction. The squares of the
  // three factors add up to 1, which keeps the distance at `radius`.
  return center + radius * Vec3(ring * std::cos(phi), ring * std::sin(phi), std::cos(theta));
}

}  // namespace sweetspot::GameObjectExtends
