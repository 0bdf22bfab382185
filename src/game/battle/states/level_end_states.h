#pragma once

#include "game/battle/states/abs_state_battle.h"

namespace sweetspot {

// Celebrates, and leads on to the car stage or the next level. The lives carry over.
class StateBattleWin final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;

 private:
  static void ChangeStateAfterWin();
};

// Offers one more life, every time they run out.
class StateBattleContinue final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;
  void Exit() override;
};

// The level is lost: the player tries it again or goes back to the lobby.
class StateBattleOver final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;
};

}  // namespace sweetspot
