#pragma once

#include <memory>

#include "framework/singleton.h"
#include "game/battle/battle_ball.h"
#include "platform/stream/subject.h"

namespace sweetspot {

// Flies the balls, judges the swings and tells how near the ball is to the hit area.
class BattleBallManager : public SingletonRx<BattleBallManager> {
 public:
  void Reset() override;

  // The ball that can be hit, or null. A missed one stays until the next is fired.
  const BattleBall* BallCurrent() const { return ballCurrent_.get(); }
  const Vec3& HitCenter() const { return hitCenter_; }
  float HitNormalRadius() const { return hitNormalRadius_; }
  float HitCriticalRadius() const { return hitCriticalRadius_; }

  // What a swing would be now.
  TypeBallHit CheckHitBallResult() const;
  // From 0 while the ball is far to 1 when it is at the hit centre.
  float CheckIsInCircle() const;

 private:
  // Starts a ball at one step a frame. Following the stream adds the second, until the route ends.
  Stream<> FireBall(const VOBattleBallFire& vo);
  // Judges a swing at the current ball, and sends a hit normal ball away.
  void Swing();
  void ResetHitRadius(int combo);
  float BallDistance() const;

  float hitNormalRadius_ = 0;
  float hitCriticalRadius_ = 0;
  std::shared_ptr<BattleBall> ballCurrent_;
  // Gold, energy and evil balls, as they are hit.
  Subject<std::shared_ptr<BattleBall>> hitSpecialBalls_;
  Vec3 hitCenter_{0};
};

}  // namespace sweetspot
