/*
 * Keeps a queue of timed positions and rebuilds a ribbon mesh from it. In each update UpdateTrail
 * drops expired sections, redraws the ribbon and eases `time` towards desiredTime_; then Itterate
 * records the object's new place, which is therefore drawn from the next update on.
 */
#include "game/stadium/weapon_trail.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/core/clock.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/drawing/drawable.h"

namespace sweetspot {

WeaponTrail::WeaponTrail(const ComponentSetup& setup) {
  const Property& given = setup.properties;
  height = given["height"].FloatOr(height);
  alwaysUp = given["alwaysUp"].BoolOr(alwaysUp);
  time = given["time"].FloatOr(time);
  minDistance = given["minDistance"].FloatOr(minDistance);
  startColor = given["startColor"].Vec4Or(startColor);
  endColor = given["endColor"].Vec4Or(endColor);
}

void WeaponTrail::StartTrail(float timeToTweenTo, float fadeInTime) {
  desiredTime_ = timeToTweenTo;
  // The speed is the whole difference over the fade time: going from 2 to 0.5 in 0.4 s takes 3.75
  // a second.
  if (time != desiredTime_) timeTransitionSpeed_ = std::abs(desiredTime_ - time) / fadeInTime;
  if (time <= 0) time = 0.01f;
}

void WeaponTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
  time = trailTime;
  desiredTime_ = timeToTweenTo;
  timeTransitionSpeed_ = tweenSpeed;
  if (time <= 0) ClearTrail();
}

void WeaponTrail::FadeOut(float fadeTime) {
  desiredTime_ = 0;
  if (time > 0) timeTransitionSpeed_ = time / fadeTime;
}

void WeaponTrail::ClearTrail() {
  time = desiredTime_ = 0;
  // The view is empty until OnWake, and SetTime can lead here before that.
  if (view_) view_->OwnMesh().Clear();
  sections_.clear();
}

void WeaponTrail::SetTrailColor(const Color& color) {
  Object().Get<MeshView>().OwnMaterial().SetColor(Material::kTintColor, color);
}

void WeaponTrail::OnWake() {
  view_ = Object().Get<MeshView>();
  StartTrail(0.5f, 0.4f);
}

void WeaponTrail::OnUpdate() {
  UpdateTrail(Clock::Time(), static_cast<float>(Clock::DeltaTime()));
  Itterate(Clock::Time());
}

void WeaponTrail::UpdateTrail(double now, float deltaTime) {
  while (!sections_.empty() && now > sections_.back().time + time) sections_.pop_back();
  if (sections_.size() < 2) {
    // A ribbon needs two sections. Returning here also leaves `time` unchanged for this update.
    view_->OwnMesh().Clear();
    return;
  }

  BuildRibbon(now);
  const float step = timeTransitionSpeed_ * deltaTime;
  // Clamping the target to one step around the current value prevents overshoot: with target 0.5
  // and step 0.06, 2 becomes 1.94, and 0.52 becomes exactly 0.5.
  time = std::clamp(desiredTime_, time - step, time + step);
}

void WeaponTrail::BuildRibbon(double now) {
  // Sections are stored in world space, and converting them with the current matrix keeps the old
  // ones in place while the object moves.
  const Mat4 worldToLocal = glm::inverse(Object().WorldMatrix());
  MeshData ribbon;
  for (std::uint32_t i = 0; i < sections_.size(); ++i) {
    const TronTrailSection& section = sections_[i];
    const float age = static_cast<float>(now - section.time);
    // Runs from 0 at the newest section to 1 at the end of a section's life, and drives both
    // texture and colour: at age 0.2 with a `time` of 0.5 it is 0.4.
    const float u = i == 0 || age <= 0 ? 0 : std::min(age / time, 1.f);
    for (const float v : {0.f, 1.f}) {
      ribbon.positions.emplace_back(worldToLocal *
                                    Vec4(section.point + section.upDir * (height * v), 1));
      ribbon.uv.emplace_back(u, v);
      ribbon.colors.push_back(PackColor(glm::mix(startColor, endColor, u)));
    }
    if (i + 1 == sections_.size()) break;
    // Section i owns vertices 2i and 2i + 1, and two triangles join it to the next section: for i
    // = 1 they are 2, 3, 4 and 4, 3, 5.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) ribbon.indices.push_back(2 * i + corner);
  }
  view_->OwnMesh().Set(std::move(ribbon));
}

void WeaponTrail::Itterate(double now) {
  const Vec3 position = Object().Position();
  // An object at rest adds no sections, so its ribbon runs out as the old ones expire.
  if (!sections_.empty() && glm::distance(sections_.front().point, position) <= minDistance) return;
  sections_.push_front({position, alwaysUp ? kUp : Object().Rotation() * kUp, now});
}

}  // namespace sweetspot
