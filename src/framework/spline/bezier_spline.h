#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/spline/bezier_point.h"

namespace sweetspot {

// A place on a spline and the speed factor in force there.
struct GetPointWrap {
  Vec3 pos{0};
  float speed = 1;
};

// A chain of cubic Bézier segments. A progress `t` runs from 0 to 1 and gives each segment an equal
// share, whatever its length. Evaluating a spline without points throws.
class BezierSpline {
 public:
  // Whether a last segment leads back to the first point.
  bool loop = false;

  void Reset(std::span<const BezierPoint> points);

  int Count() const { return static_cast<int>(endPoints_.size()); }
  // Logs an error and gives null when there is no such point.
  const BezierPoint* operator[](int index) const;
  // The place of one of this spline's own points.
  std::optional<int> IndexOf(const BezierPoint& point) const;

  Vec3 GetPoint(float t) const { return GetPointWithSpeed(t).pos; }
  GetPointWrap GetPointWithSpeed(float t) const;
  Vec3 GetTangent(float t) const;

  // Advances `t` by about `distance` x segments / points along the curve, in `subSteps` equal
  // parts, and gives the place reached. Any distance above 0 makes progress, even where the tangent
  // is zero.
  GetPointWrap MoveAlongSplineWidthPointSpeed(float& t, float distance, int subSteps) const;
  Vec3 MoveAlongSpline(float& t, float distance, int subSteps) const;

  float Length() const { return GetLengthApproximately(0, 1, 50); }
  float GetLengthApproximately(float from, float to, float accuracy) const;
  // The nearest of about `accuracy` samples, and its progress.
  Vec3 FindNearestPointTo(const Vec3& worldPos, float& t, float accuracy) const;
  Vec3 FindNearestPointTo(const Vec3& worldPos, float accuracy) const;
  static float AccuracyToStepSize(float accuracy);

  // Frees every handle and lays it halfway to the neighbouring point.
  void ConstructLinearPath();
  // Solves the tridiagonal system whose solution is the first handles of a smooth curve.
  static std::vector<Vec3> GetFirstControlPoints(std::span<const Vec3> rhs);

 private:
  struct Segment {
    const BezierPoint& from;
    const BezierPoint& to;
    float s;
  };

  // The point at which `t` rests when it is not strictly between 0 and 1.
  const BezierPoint* EndAt(float t) const;
  Segment SegmentAt(float t) const;

  std::vector<BezierPoint> endPoints_;
};

}  // namespace sweetspot
