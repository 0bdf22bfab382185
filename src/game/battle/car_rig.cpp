/*
 * Assembles the car, its bat and its effects, and poses them for each strike. The effects are
 * spawned hidden in the constructor and then move between the anchors of successive cars, while
 * the bat is made anew. SetCar and SetBat may come in either order, since both end in MountBat,
 * which waits until it has a car and a template. After that a strike goes through RaiseBat, Strike
 * and Recoil.
 */
#include "game/battle/car_rig.h"

#include <utility>

#include "framework/util/animation_utils.h"
#include "framework/util/game_object_extends.h"
#include "game/stadium/props.h"

namespace sweetspot {
namespace {

// Paired by index with CRASH_EFFECTS. ShowDamage counts from the end, so the worst damage belongs
// last.
constexpr std::array kDamageAnchors{"frog_01", "frog_02", "frog_03",
                                    "fire_01", "fire_02", "fire_03"};
static_assert(kDamageAnchors.size() == TypeEffectCar::CRASH_EFFECTS.size());

// Relative to the car's anchor "hitpoint".
struct BatPose {
  Quat rotation;
  Vec3 position;

  void PutOn(SceneObject& bat) const {
    bat.SetLocalRotation(rotation);
    bat.SetLocalPosition(position);
  }
};

constexpr BatPose kRaised{QuatXyzw(0.5311273f, 0.4326703f, 0.1645522f, 0.7096639f),
                          {0.4758818f, -0.3688f, -0.563185f}};
constexpr BatPose kStriking{QuatXyzw(0.01253068f, -0.2175937f, 0.3284759f, 0.9190211f),
                            {0.106f, -0.537f, 0.01f}};

SceneObject& SpawnHidden(const std::string& path) {
  SceneObject& effect = Props::Spawn(path);
  effect.SetActive(false);
  return effect;
}

void PinHidden(SceneObject& effect, SceneObject* anchor) {
  Props::Pin(effect, anchor);
  effect.SetActive(false);
}

}  // namespace

CarRig::CarRig() : hitEffect_(SpawnHidden(TypeEffectCar::SMASH)) {
  for (std::size_t i = 0; i < damageEffects_.size(); ++i) {
    damageEffects_[i] = SpawnHidden(TypeEffectCar::CRASH_EFFECTS[i]);
  }
}

void CarRig::SetCar(SceneObject& car) {
  GameObjectExtends::SetChildrenLayer(car, Props::kActorLayer);
  car_ = car;
  hitEffect_->SetParent(&Props::Anchor(car, "hit"));
  hitEffect_->SetActive(false);
  // Kept because Strike moves the effect: scattering around this fixed point keeps the offsets of
  // many strikes from adding up.
  hitEffectPos_ = hitEffect_->Position();
  for (std::size_t i = 0; i < damageEffects_.size(); ++i) {
    PinHidden(*damageEffects_[i], &Props::Anchor(car, kDamageAnchors[i]));
  }
  MountBat();
}

void CarRig::SetBat(std::string batTemplate) {
  batTemplate_ = std::move(batTemplate);
  MountBat();
}

void CarRig::Clear() {
  // Done even without a car, so that a bat chosen earlier is not hung on the next one.
  batTemplate_.clear();
  if (!car_) return;
  // The effects have to leave the car before it is destroyed, or they would go with it and the
  // next SetCar would have none to move.
  PinHidden(*hitEffect_, nullptr);
  for (const Handle<SceneObject>& effect : damageEffects_) PinHidden(*effect, nullptr);
  Props::Discard(car_);
  Props::Discard(bat_);
}

void CarRig::RaiseBat() { kRaised.PutOn(*bat_); }

void CarRig::Strike() {
  kStriking.PutOn(*bat_);
  AnimationUtils::PlayChildAnimOnce(*car_);
  hitEffect_->SetPosition(GameObjectExtends::GetAroundRandLocation(hitEffectPos_, 1));
  hitEffect_->SetActive(true);
}

void CarRig::Recoil() {
  RaiseBat();
  hitEffect_->SetActive(false);
}

void CarRig::ShowDamage(int stage) {
  // With six effects, stage 0 shows the one at fire_03, stage 5 the one at frog_01, and stage 6 or
  // more shows nothing.
  if (stage < std::ssize(damageEffects_)) damageEffects_.rbegin()[stage]->SetActive(true);
}

void CarRig::HideDamage() {
  for (const Handle<SceneObject>& effect : damageEffects_) effect->SetActive(false);
}

void CarRig::MountBat() {
  if (!car_ || batTemplate_.empty()) return;
  Props::Discard(bat_);
  bat_ = Props::Spawn(batTemplate_);
  bat_->SetParent(&Props::Anchor(*car_, "hitpoint"));
}

}  // namespace sweetspot
