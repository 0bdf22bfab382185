#pragma once

#include <cstdint>
#include <string_view>

#include "framework/util/animation_utils.h"
#include "platform/io/table_file.h"
#include "platform/scene/controls/scroll_view.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene_object.h"

// More operations on scene objects, most of them for scripts.
namespace sweetspot {

namespace GameObjectExtends {

// They go at the end of the step.
inline SceneObject& DestroyChildren(SceneObject& object) {
  for (SceneObject* child : object.Children()) child->Destroy();
  return object;
}

}  // namespace GameObjectExtends

namespace AnimationUtils {

// On the object's own clip player; no name means its default clip.
inline void PlayAnimOnce(const SceneObject& object, std::string_view clip = {}) {
  ClipPlayer& player = object.Get<ClipPlayer>();
  PlayNow(player, clip.empty() ? player.DefaultClip() : clip);
}

}  // namespace AnimationUtils

namespace VarnelExtensions {

inline Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

inline void SetPositionX(SceneObject& o, float x) { o.SetPosition(With(o.Position(), 0, x)); }
inline void SetPositionY(SceneObject& o, float y) { o.SetPosition(With(o.Position(), 1, y)); }
inline void SetPositionZ(SceneObject& o, float z) { o.SetPosition(With(o.Position(), 2, z)); }
inline void SetLocalPositionX(SceneObject& o, float x) {
  o.SetLocalPosition(With(o.LocalPosition(), 0, x));
}
inline void SetLocalPositionY(SceneObject& o, float y) {
  o.SetLocalPosition(With(o.LocalPosition(), 1, y));
}
inline void SetLocalPositionZ(SceneObject& o, float z) {
  o.SetLocalPosition(With(o.LocalPosition(), 2, z));
}
inline float GetPositionX(const SceneObject& o) { return o.Position().x; }
inline float GetPositionY(const SceneObject& o) { return o.Position().y; }
inline float GetPositionZ(const SceneObject& o) { return o.Position().z; }
inline float GetLocalPositionX(const SceneObject& o) { return o.LocalPosition().x; }
inline float GetLocalPositionY(const SceneObject& o) { return o.LocalPosition().y; }
inline float GetLocalPositionZ(const SceneObject& o) { return o.LocalPosition().z; }
inline void SetLocalScaleZero(SceneObject& o) { o.SetLocalScale(Vec3(0)); }

inline void SetWidth(Area& area, float width) { area.size.x = width; }
inline void SetHeight(Area& area, float height) { area.size.y = height; }
inline bool HasAnimation(const SceneObject& o) { return o.Find<ClipPlayer>() != nullptr; }
inline void SetSpeed(ClipPlayer& player, float speed) { player.SetSpeedOfAll(speed); }

inline Vec2 ToVector2(const Vec3& vector) { return vector; }
// An empty text is 0; one that is malformed or out of range throws.
std::uint8_t ToByte(std::string_view text);
inline float ToFloat(std::string_view text) { return TableCell::Float(text); }

}  // namespace VarnelExtensions
}  // namespace sweetspot
