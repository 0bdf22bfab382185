#pragma once

#include "framework/singleton.h"

namespace sweetspot {

// Shows what becomes of a ball: slow motion, coins or a splash for a hit, the fence for a miss.
class BattleEffectManager : public SingletonRx<BattleEffectManager> {
 public:
  void Reset() override;
};

}  // namespace sweetspot
