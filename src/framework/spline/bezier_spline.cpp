#include "framework/spline/bezier_spline.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/engine_log.h"

namespace sweetspot {
namespace {

// Where the curve stands still, a distance cannot be turned into progress; a move then advances by
// this much instead.
constexpr float kProgressPastStandstill = 0.01f;
constexpr float kShortestTangent = 1e-5f;

}  // namespace

void BezierSpline::Reset(std::span<const BezierPoint> points) {
  endPoints_.assign(points.begin(), points.end());
}

const BezierPoint* BezierSpline::operator[](int index) const {
  if (index >= 0 && index < Count()) return &endPoints_[index];
  EngineLog::Error(fmt::format("Bezier index {} is out of range: {}", index, Count()));
  return nullptr;
}

std::optional<int> BezierSpline::IndexOf(const BezierPoint& point) const {
  for (int i = 0; i < Count(); ++i) {
    if (&endPoints_[i] == &point) return i;
  }
  return std::nullopt;
}

GetPointWrap BezierSpline::GetPointWithSpeed(float t) const {
  if (const BezierPoint* end = EndAt(t)) return {end->position, end->speed};
  const auto [from, to, s] = SegmentAt(t);
  const float r = 1 - s;
  return {r * r * r * from.position + 3 * r * r * s * from.FollowingControlPointPosition() +
              3 * r * s * s * to.PrecedingControlPointPosition() + s * s * s * to.position,
          from.speed};
}

Vec3 BezierSpline::GetTangent(float t) const {
  if (const BezierPoint* end = EndAt(t)) {
    return t <= 0 ? 3.f * (end->FollowingControlPointPosition() - end->position)
                  : 3.f * (end->position - end->PrecedingControlPointPosition());
  }
  const auto [from, to, s] = SegmentAt(t);
  const Vec3& leaving = from.FollowingControlPointPosition();
  const Vec3& arriving = to.PrecedingControlPointPosition();
  const float r = 1 - s;
  return 3 * r * r * (leaving - from.position) + 6 * r * s * (arriving - leaving) +
         3 * s * s * (to.position - arriving);
}

GetPointWrap BezierSpline::MoveAlongSplineWidthPointSpeed(float& t, float distance,
                                                          int subSteps) const {
  for (int i = 0; i < subSteps; ++i) {
    const float tangent = glm::length(GetTangent(t));
    if (tangent >= kShortestTangent) {
      t += distance / static_cast<float>(Count()) / (static_cast<float>(subSteps) * tangent);
    } else if (distance > 0) {
      t += kProgressPastStandstill;
    }
  }
  return GetPointWithSpeed(t);
}

Vec3 BezierSpline::MoveAlongSpline(float& t, float distance, int subSteps) const {
  return MoveAlongSplineWidthPointSpeed(t, distance, subSteps).pos;
}

float BezierSpline::GetLengthApproximately(float from, float to, float accuracy) const {
  if (to < from) std::swap(from, to);
  from = std::clamp(from, 0.f, 1.f);
  to = std::clamp(to, 0.f, 1.f);
  // In double precision, so that the steps of a very short stretch still add up.
  const double step = double{AccuracyToStepSize(accuracy)} * (to - from);

  float length = 0;
  Vec3 last = GetPoint(from);
  for (double t = from + step; t < to; t += step) {
    const Vec3 sample = GetPoint(static_cast<float>(t));
    length += glm::distance(last, sample);
    last = sample;
  }
  return length + glm::distance(last, GetPoint(to));
}

Vec3 BezierSpline::FindNearestPointTo(const Vec3& worldPos, float& t, float accuracy) const {
  Vec3 nearest{0};
  float least = std::numeric_limits<float>::infinity();
  t = -1;
  for (float at = 0; at < 1; at += AccuracyToStepSize(accuracy)) {
    const Vec3 sample = GetPoint(at);
    if (const float squared = glm::dot(worldPos - sample, worldPos - sample); squared < least) {
      least = squared;
      nearest = sample;
      t = at;
    }
  }
  return nearest;
}

Vec3 BezierSpline::FindNearestPointTo(const Vec3& worldPos, float accuracy) const {
  float t = 0;
  return FindNearestPointTo(worldPos, t, accuracy);
}

float BezierSpline::AccuracyToStepSize(float accuracy) {
  return accuracy <= 0 ? 0.2f : std::clamp(1 / accuracy, 0.001f, 0.2f);
}

void BezierSpline::ConstructLinearPath() {
  for (BezierPoint& point : endPoints_) point.SetHandleMode(BezierPoint::HandleMode::Free);
  for (int i = 0; i < Count(); ++i) {
    BezierPoint& point = endPoints_[i];
    BezierPoint& next = endPoints_[(i + 1) % Count()];
    const Vec3 halfway = (point.position + next.position) / 2.f;
    point.SetFollowingControlPointPosition(halfway);
    next.SetPrecedingControlPointPosition(halfway);
  }
}

std::vector<Vec3> BezierSpline::GetFirstControlPoints(std::span<const Vec3> rhs) {
  const std::size_t count = rhs.size();
  if (count == 0) return {};

  std::vector<Vec3> solution(count);
  std::vector<float> factors(count);
  float pivot = 2;
  solution[0] = rhs[0] / pivot;
  for (std::size_t i = 1; i < count; ++i) {
    factors[i] = 1 / pivot;
    pivot = (i + 1 < count ? 4.f : 3.5f) - factors[i];
    solution[i] = (rhs[i] - solution[i - 1]) / pivot;
  }
  for (std::size_t i = count - 1; i > 0; --i) solution[i - 1] -= factors[i] * solution[i];
  return solution;
}

const BezierPoint* BezierSpline::EndAt(float t) const {
  if (endPoints_.empty()) throw std::logic_error("The spline has no points");
  if (t > 0 && t < 1) return nullptr;
  return t <= 0 || loop ? &endPoints_.front() : &endPoints_.back();
}

BezierSpline::Segment BezierSpline::SegmentAt(float t) const {
  const float u = t * static_cast<float>(loop ? Count() : Count() - 1);
  const int i = static_cast<int>(u);
  return {endPoints_[i], endPoints_[(i + 1) % Count()], u - static_cast<float>(i)};
}

}  // namespace sweetspot
