/*
 * Checks the spline's positions, tangents, movement and measurements against values that follow
 * from its control points. Successive points are joined by cubic Bézier segments, which share the
 * range of t from 0 to 1 equally. Small helpers build the splines, and Near compares positions
 * with a tolerance of a thousandth.
 */
#include "framework/spline/bezier_spline.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/logged_errors.h"

namespace sweetspot {
namespace {

using Mode = BezierPoint::HandleMode;

testing::AssertionResult Near(const Vec3& actual, const Vec3& expected) {
  if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

BezierPoint Point(const Vec3& position, const Vec3& handle, float speed = 1) {
  BezierPoint point;
  point.position = position;
  // The handle is an offset here, but the setter takes an absolute place. It also moves the
  // preceding handle to the mirrored side, on which the curves in these tests depend.
  point.SetFollowingControlPointPosition(position + handle);
  point.speed = speed;
  return point;
}

BezierSpline Spline(const std::vector<BezierPoint>& points) {
  BezierSpline spline;
  spline.Reset(points);
  return spline;
}

// Six units along z in two segments, at an even pace.
BezierSpline Straight() {
  // With points 3 apart and handles of length 1, the control points of the first segment lie at z
  // = 0, 1, 2 and 3, which spaces it evenly.
  return Spline({Point({0, 0, 0}, kForward, 1), Point({0, 0, 3}, kForward, 2),
                 Point({0, 0, 6}, kForward, 3)});
}

TEST(BezierSpline, FollowsItsHandles) {
  const BezierSpline arch = Spline({Point({0, 0, 0}, {0, 4, 0}), Point({4, 0, 0}, {0, -4, 0})});
  EXPECT_TRUE(Near(arch.GetPoint(0.25f), {0.625f, 2.25f, 0}));
  EXPECT_TRUE(Near(arch.GetPoint(0.5f), {2, 3, 0}));
  EXPECT_TRUE(Near(arch.GetTangent(0), {0, 12, 0}));
  EXPECT_TRUE(Near(arch.GetTangent(0.25f), {4.5f, 6, 0}));
  EXPECT_TRUE(Near(arch.GetTangent(1), {0, -12, 0}));
}

TEST(BezierSpline, ASegmentHasTheSpeedOfItsFirstPoint) {
  const struct {
    float t, z, speed;
  } cases[] = {{-1, 0, 1}, {0.25f, 1.5f, 1}, {0.5f, 3, 2}, {0.99999f, 6, 2}, {1, 6, 3}, {7, 6, 3}};
  // Values of t outside 0 to 1 are clamped. The joint at 0.5 already has the speed of the segment
  // it begins, and the end has that of the last point.
  for (const auto& [t, z, speed] : cases) {
    const GetPointWrap place = Straight().GetPointWithSpeed(t);
    EXPECT_TRUE(Near(place.pos, {0, 0, z})) << t;
    EXPECT_EQ(place.speed, speed) << t;
  }
}

TEST(BezierSpline, ALoopLeadsBackToItsFirstPoint) {
  BezierSpline spline = Straight();
  spline.loop = true;
  // The loop adds a third segment from z = 6 back to 0, so 5/6 is its middle, where z is 3.
  EXPECT_TRUE(Near(spline.GetPoint(5.f / 6), {0, 0, 3}));
  EXPECT_TRUE(Near(spline.GetPoint(1), {0, 0, 0}));
}

TEST(BezierSpline, AMoveCoversTheDistanceTimesSegmentsOverPoints) {
  float t = 0;
  // The distance 3 is scaled by 2 segments over 3 points, giving 2. With 0 as the last argument
  // the next call makes no move and stays there.
  EXPECT_TRUE(Near(Straight().MoveAlongSpline(t, 3, 5), {0, 0, 2}));
  EXPECT_TRUE(Near(Straight().MoveAlongSpline(t, 3, 0), {0, 0, 2}));
}

TEST(BezierSpline, AZeroTangentNeitherStopsNorSpoilsTheProgress) {
  const Vec3 none{0};
  for (const BezierSpline& spline :
       {Spline({Point(kUp, none)}), Spline({Point(none, none), Point({0, 0, 9}, none)})}) {
    float t = 0;
    spline.MoveAlongSpline(t, 0, 3);
    EXPECT_EQ(t, 0);
    // The bound ends the loop if t gets stuck. Finiteness is checked separately, because an
    // infinite t would also satisfy the last check.
    for (int move = 0; move < 1000 && t < 1; ++move) spline.MoveAlongSpline(t, 0.1f, 1);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_GE(t, 1);
  }
}

TEST(BezierSpline, RefusesPointsItDoesNotHave) {
  LoggedErrors errors;
  EXPECT_THROW(BezierSpline().GetPoint(0), std::logic_error);
  const BezierSpline spline = Straight();
  EXPECT_EQ(spline.IndexOf(*spline[2]), 2);
  EXPECT_EQ(spline[3], nullptr);
  EXPECT_EQ(errors.Take("Bezier index 3 is out of range: 3"), 1);
}

TEST(BezierSpline, MeasuresAndSearchesBySampling) {
  BezierSpline spline = Spline({Point({0, 0, 0}, kUp), Point({0, 0, 6}, kUp)});
  EXPECT_GT(spline.Length(), 6.1f);
  spline.ConstructLinearPath();
  EXPECT_NEAR(spline.Length(), 6, 1e-3);
  // A start of 2 counts as 1 and the range may run backwards: from 1 to 0.5 is half of the length
  // 6.
  EXPECT_NEAR(spline.GetLengthApproximately(2, 0.5f, 10), 3, 1e-3);

  float t = 0;
  EXPECT_TRUE(Near(spline.FindNearestPointTo({5, 0, 3.1f}, t, 10), {0, 0, 3}));
  EXPECT_FLOAT_EQ(t, 0.5f);
}

TEST(BezierSpline, SolvesForTheFirstHandles) {
  const Vec3 rhs[] = {kUp * 4.f, kUp * 12.f, kUp * 12.5f};
  // The expected 1, 2 and 3 solve the system behind these sums: 2*1 + 2 = 4, 1 + 4*2 + 3 = 12 and
  // 2 + 3.5*3 = 12.5.
  const std::vector<Vec3> handles = BezierSpline::GetFirstControlPoints(rhs);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(handles.at(i), {0, i + 1, 0}));
}

TEST(BezierPoint, TheModeDecidesWhatTheOppositeHandleDoes) {
  // Free leaves the opposite handle alone, Aligned turns it but keeps its length of 1, and
  // Mirrored also takes over the length of 3.
  const struct {
    Mode mode;
    Vec3 opposite;
  } cases[] = {{Mode::Free, {1, 0, 0}}, {Mode::Aligned, {0, -1, 0}}, {Mode::Mirrored, {0, -3, 0}}};
  for (const auto& [mode, opposite] : cases) {
    BezierPoint point = Point(kForward, kRight);
    point.SetHandleMode(mode);
    point.SetPrecedingControlPointPosition({0, 3, 1});
    point.SetPrecedingControlPointLocalPosition({0, 3, 0});
    EXPECT_TRUE(Near(point.FollowingControlPointPosition(), kForward + opposite));
    EXPECT_TRUE(Near(point.FollowingControlPointLocalPosition(), opposite));
  }
}

}  // namespace
}  // namespace sweetspot
