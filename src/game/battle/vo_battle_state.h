#pragma once

#include "game/battle/battle_types.h"
#include "platform/stream/observable_value.h"

namespace sweetspot {

struct SceneSetting;

// The running battle. On the bus it travels as a std::shared_ptr<VOBattleState>.
struct VOBattleState {
  // The level's guide; None before the first level.
  TypeBattleGuid Guide() const;

  ObservableValue<int> life;
  // Normal balls still to hit in this level.
  ObservableValue<int> restBalls;
  // This level and the one cleared last, each with the car that follows it (0 for none).
  const SceneSetting* cfg = nullptr;
  int cfgCarId = 0;
  const SceneSetting* cfgLast = nullptr;
  int cfgCarIdLast = 0;

  ObservableValue<int> carHpNow;
  int carHpMax = 0;
  // In seconds. The battle view counts it down.
  ObservableValue<int> carRestTime;

  // Taps since the last cleared level, failed tries included.
  int hitTimes = 0;
  // The level's fixed first ball is still to come.
  bool isLevelFirstBall = true;
  // The guide has been shown in this level.
  bool isGuided = false;
  // The guide keeps taps from swinging.
  bool isLockForStrick = false;
};

}  // namespace sweetspot
