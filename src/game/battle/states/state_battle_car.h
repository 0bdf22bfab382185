#pragma once

#include <optional>
#include <string>

#include "game/battle/car_rig.h"
#include "game/battle/states/abs_state_battle.h"

namespace sweetspot {

struct CarSetting;

// The bonus between two levels: a car is smashed against the clock, for gold.
class StateBattleCar final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;
  void Exit() override;

 private:
  static const CarSetting& Car();
  static void ResetProps();
  void LoadCar();
  void DoEnter();
  void HearOutcomes();
  void HearStrikes();
  void WatchCar();
  void TakeDamage();
  void ShowDamage(float health);
  void DisposeCar();

  // Made on the first entry, when the effects' templates are loaded.
  std::optional<CarRig> rig_;
  std::string carTemplate_;
  int batDamage_ = 0;
};

}  // namespace sweetspot
