#pragma once

#include <span>

#include "framework/spline/bezier_spline.h"

namespace sweetspot {

// A ball's way along a route. It goes by steps and not by time; a ball takes two in every frame.
class BallFlight {
 public:
  // How far a step takes a ball at speed 1; a faster one goes as many times as far.
  static constexpr float kDistancePerSpeed = 0.013f;

  // At the start of the route. Throws when there are no points.
  BallFlight(std::span<const BezierPoint> points, int speed);

  // Makes progress whenever the time scale is above 0, however slow the route.
  void Step(float timeScale);

  const Vec3& Position() const { return position_; }
  bool HasEnded() const { return progress_ >= 1; }

 private:
  BezierSpline route_;
  float initSpeed_;
  // The route's speed times the factor of the segment that the last step reached.
  float speed_;
  float progress_ = 0;
  Vec3 position_;
};

}  // namespace sweetspot
