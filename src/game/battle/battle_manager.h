#pragma once

#include <memory>

#include "framework/bo_state.h"
#include "game/battle/battle_types.h"
#include "game/battle/states/abs_state_battle.h"
#include "game/battle/vo_battle_state.h"

namespace sweetspot {

// Runs one battle after another: the state machine, and the six managers that serve it.
class BattleManager : public SingletonBOState<BattleManager, TypeStateBattle, IStateBattle> {
 public:
  void OnCreate();

  // Starts a battle. The stadium, the role and the battle view must be on the bus by then.
  void Reset();
  // Ends it. The current state is not exited until the next battle starts.
  void Clear();

  // New for each battle, and never null.
  std::shared_ptr<VOBattleState> voBattleState = std::make_shared<VOBattleState>();
};

}  // namespace sweetspot
