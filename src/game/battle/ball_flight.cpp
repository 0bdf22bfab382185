/*
 * Advances a position along a spline, each step taking its speed from the segment that the step
 * before it reached.
 */
#include "game/battle/ball_flight.h"

#include <algorithm>

namespace sweetspot {

BallFlight::BallFlight(std::span<const BezierPoint> points, int speed)
    : initSpeed_(static_cast<float>(speed)), speed_(initSpeed_) {
  route_.Reset(points);
  position_ = route_.GetPoint(0);
}

void BallFlight::Step(float timeScale) {
  const float speed = std::max(speed_, 1.f);
  const GetPointWrap reached = route_.MoveAlongSplineWidthPointSpeed(
      progress_, speed * kDistancePerSpeed * timeScale, static_cast<int>(speed));
  position_ = reached.pos;
  // The factor scales the initial speed, so factors do not pile up: 20 with a factor of 0.5 gives
  // 10, and the next step covers 0.13 at time scale 1.
  speed_ = initSpeed_ * reached.speed;
}

}  // namespace sweetspot
