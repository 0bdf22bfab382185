#pragma once

#include "game/battle/states/abs_state_battle.h"

namespace sweetspot {

// Shows the battle's tutorial page to a player who has not confirmed it.
class StateBattleTutor final : public AbsStateBattle {
 public:
  void Enter(const std::any& param) override;
};

// "Ready, go!"
class StateBattleReady final : public AbsStateBattle {
 public:
  // The parameter is a bool: whether the level starts afresh, with full lives.
  void Enter(const std::any& isReborn) override;
};

}  // namespace sweetspot
