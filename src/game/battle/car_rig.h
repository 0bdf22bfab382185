#pragma once

#include <array>
#include <string>

#include "game/battle/type_effect_car.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sweetspot {

class SceneObject;

// What is seen of the car stage: the car, the bat that hangs before it, and the effects, which are
// made once and move from car to car.
class CarRig {
 public:
  CarRig();

  // Takes the car over. Throws when it lacks an anchor.
  void SetCar(SceneObject& car);
  // Replaces the bat by one of that template, as soon as there is a car.
  void SetBat(std::string batTemplate);
  // Destroys the car and the bat.
  void Clear();
  bool HasCar() const { return static_cast<bool>(car_); }
  bool HasBat() const { return static_cast<bool>(bat_); }

  // The three moments of a strike. Each needs a bat.
  void RaiseBat();
  void Strike();
  void Recoil();

  // Adds a damage effect to those that show; stage 0 is the worst.
  void ShowDamage(int stage);
  void HideDamage();

 private:
  void MountBat();

  Handle<SceneObject> car_;
  Handle<SceneObject> bat_;
  std::string batTemplate_;
  Handle<SceneObject> hitEffect_;
  Vec3 hitEffectPos_{0};
  std::array<Handle<SceneObject>, TypeEffectCar::CRASH_EFFECTS.size()> damageEffects_;
};

}  // namespace sweetspot
