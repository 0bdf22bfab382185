#pragma once

#include <string>

#include "game/battle/battle_types.h"
#include "platform/core/math.h"

namespace sweetspot {

struct BallSetting;

// One ball, from its firing to the end of its route.
struct VOBattleBallFire {
  TypeBattleBall Kind() const;
  bool IsNormal() const { return Kind() == TypeBattleBall::Normal; }
  bool IsHit() const { return hitType != TypeBallHit::Loss; }

  int ballCfgId = 0;
  const BallSetting* ballCfg = nullptr;
  // The fire route.
  int routCfgId = 0;
  // The model, which for a normal ball is the player's skin.
  std::string ballAb;
  TypeBallHit hitType = TypeBallHit::Loss;
  // Where the route ended; zero until then.
  Vec3 position{0};
};

// A filter for a stream of balls.
inline auto IsOfKind(TypeBattleBall kind) {
  return [kind](const VOBattleBallFire& ball) { return ball.Kind() == kind; };
}

}  // namespace sweetspot
