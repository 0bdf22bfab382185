#pragma once

#include <memory>

#include "framework/singleton.h"
#include "game/battle/vo_battle_state.h"

namespace sweetspot {

// Stops the game to explain something, at most once a level, until the next tap.
class BattleGuidManager : public SingletonRx<BattleGuidManager> {
 public:
  void Reset() override;
  // Never leaves the game stopped.
  void Clear() override;

  bool IsShowing() const { return showing_; }

 private:
  bool Awaits(TypeBattleGuid guide) const;
  void Show(TypeBattleGuid guide);
  void Dismiss();

  std::shared_ptr<VOBattleState> state_;
  bool showing_ = false;
};

}  // namespace sweetspot
