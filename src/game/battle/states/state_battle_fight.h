#pragma once

#include "game/battle/states/abs_state_battle.h"

namespace sweetspot {

struct VOBattleBallFire;

// Fires ball after ball and keeps the score, until the balls or the lives run out.
class StateBattleFight final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;
  void Exit() override;

 private:
  void DoEnter();
  void OnHit(const VOBattleBallFire& ball);
  void OnMiss(const VOBattleBallFire& ball);
  void LoseLife();
  void FireAfter(float seconds);
  void FireOneBall();

  const SceneSetting* cfgLevel_ = nullptr;
  // Critical hits on normal balls with no other hit between them, across levels and battles.
  int criticalTimes_ = 0;
};

// Follows a streak of critical hits, and returns to the fight at once.
class StateBattleCheer final : public AbsStateBattle {
 public:
  void Enter(const std::any&) override { SwitchState(TypeStateBattle::Fight); }
};

}  // namespace sweetspot
