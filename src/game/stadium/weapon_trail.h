#pragma once

#include <deque>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

class MeshView;
struct ComponentSetup;

// A fading ribbon behind its moving object, drawn by the object's mesh view. Once awake, its length
// in time settles at half a second. Template properties: "height", "time", "alwaysUp",
// "minDistance", "startColor" and "endColor".
class WeaponTrail final : public Component {
 public:
  WeaponTrail() = default;
  explicit WeaponTrail(const ComponentSetup& setup);

  // Brings `time` to `timeToTweenTo` within `fadeInTime` seconds.
  void StartTrail(float timeToTweenTo, float fadeInTime);
  // Sets `time` now; it then moves to `timeToTweenTo` by `tweenSpeed` a second.
  void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
  void FadeOut(float fadeTime);
  void ClearTrail();
  void SetTrailColor(const Color& color);

  // How far the ribbon reaches from the object along its own up axis, or the world's.
  float height = 2;
  bool alwaysUp = false;
  // How many seconds a section lives.
  float time = 2;
  // How far the object must move to leave another section.
  float minDistance = 0.1f;
  Color startColor{1};
  Color endColor{1, 1, 1, 0};

 private:
  struct TronTrailSection {
    Vec3 point;
    Vec3 upDir;
    double time;
  };

  void OnWake() override;
  void OnUpdate() override;
  void UpdateTrail(double now, float deltaTime);
  void BuildRibbon(double now);
  void Itterate(double now);

  float desiredTime_ = 2;
  float timeTransitionSpeed_ = 1;
  Handle<MeshView> view_;
  // The newest first.
  std::deque<TronTrailSection> sections_;
};

}  // namespace sweetspot
