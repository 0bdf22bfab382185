#pragma once

#include "framework/singleton.h"

namespace sweetspot {

struct VOBattleHitResult;

// Counts the combo, sizes the hit area by it and starts the stadium's hit effects.
class BattleHitCenterManager : public SingletonRx<BattleHitCenterManager> {
 public:
  void Reset() override;

 private:
  void OnHit(const VOBattleHitResult& result);

  // Hits since a ball last went past. It carries over from level to level.
  int comboHitCount_ = 0;
};

}  // namespace sweetspot
