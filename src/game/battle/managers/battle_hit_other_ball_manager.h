#pragma once

#include "framework/singleton.h"

namespace sweetspot {

// Pays the player for each gold and energy ball that is hit.
class BattleHitOtherBallManager : public SingletonRx<BattleHitOtherBallManager> {
 public:
  void Reset() override;
};

}  // namespace sweetspot
