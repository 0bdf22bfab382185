#pragma once

#include "framework/bo_state.h"
#include "game/battle/battle_types.h"
#include "game/battle/vo_battle_state.h"

namespace sweetspot {

class IStateBattle : public IState {
 public:
  // The battle is over: drop everything, without the actions of Exit.
  virtual void Clear() = 0;
};

// A battle state, whose subscriptions end when it is exited. A switch therefore ends the very
// pipeline that asks for it: what must follow the switch belongs in the same callback.
class AbsStateBattle : public IStateBattle, public Disposables {
 public:
  void Exit() override { DisposeAllDisposables(); }
  void Clear() override { DisposeAllDisposables(); }

 protected:
  static void SwitchState(TypeStateBattle state, const std::any& param = {});
  static VOBattleState& Battle();
  // Makes the player's level the one being played, with all its balls still to hit.
  static void BeginLevel();
};

}  // namespace sweetspot
