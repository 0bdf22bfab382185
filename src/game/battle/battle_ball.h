#pragma once

#include <memory>

#include "game/battle/ball_flight.h"
#include "game/battle/vo_battle_ball_fire.h"
#include "platform/core/handle.h"

namespace sweetspot {

class SceneObject;

// A fired ball: its record, its flight and its model.
class BattleBall {
 public:
  // Makes the model, with its tail, at the start of the fire route.
  explicit BattleBall(VOBattleBallFire fired);

  // Moves the model one step along the route.
  void Step();
  // Leaves the fire route for a random strike route.
  void FlyRout();
  // Destroys the model.
  void Dispose();

  // Far from everything once the model is gone.
  Vec3 Position() const;
  const BallFlight& Flight() const { return flight_; }
  const Handle<SceneObject>& Model() const { return model_; }

  VOBattleBallFire vo;

 private:
  BallFlight flight_;
  Handle<SceneObject> model_;
  // In degrees a step; it grows as the ball flies.
  float spin_ = 0;
};

// The judgement of one swing.
struct VOBattleHitResult {
  TypeBallHit hitType = TypeBallHit::Loss;
  // Null when there was no ball to swing at.
  std::shared_ptr<const BattleBall> ball;
};

// Gives a ball or a coin its tail.
void AddBallTail(SceneObject& ball);

}  // namespace sweetspot
