#pragma once

#include <functional>
#include <memory>

#include "platform/core/ease.h"
#include "platform/core/math.h"

namespace sweetspot {

class SceneObject;
class Timeline;

struct ShakeSettings {
  // The first swing's distance; the swings fade out.
  float strength = 1;
  // Swings a second.
  int vibrato = 10;
  // How many degrees a swing may stray from going straight back.
  float randomness = 90;
};

// A motion of scene objects on the scaled clock, in seconds. It starts by itself in the next
// animation phase, from wherever its object is then, and goes on when this value is dropped. It
// ends without completing when one of its objects is destroyed. Copies refer to the same motion.
class Tween {
 public:
  static constexpr Ease kDefaultEase = Ease::QuadOut;

  // To a place in the world; with `snapping`, through whole units only.
  static Tween Move(SceneObject& object, const Vec3& to, double duration, bool snapping = false);
  // To a rotation in the world.
  static Tween Rotate(SceneObject& object, const Quat& to, double duration);
  // Shakes the local position about wherever other motions take it, and leaves no offset behind.
  static Tween Shake(SceneObject& object, double duration, const ShakeSettings& settings);
  // An empty motion to append to.
  static Tween Sequence();

  // No motion.
  Tween() = default;

  // These take `other` over, without its callback. It runs after all that is here already, or
  // together with what was appended last.
  Tween Append(const Tween& other) const;
  Tween Join(const Tween& other) const;

  // Replaces the callback that runs once, at the end.
  Tween OnComplete(std::function<void()> callback) const;
  // Jumps to the end and runs the callback. Harmless when it has ended.
  void Complete() const;
  bool IsPlaying() const;

 private:
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  std::weak_ptr<Timeline> timeline_;
};

}  // namespace sweetspot
