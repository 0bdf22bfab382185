/*
 * Builds, inverts and bounds the affine maps that carry one widget's plane into another's.
 */
#include "platform/widgets/geometry.h"

#include <cmath>
#include <initializer_list>

#include <glm/trigonometric.hpp>

namespace sweetspot {

Placement Placement::Turned(float degrees, Vec2 scale) {
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {.xAxis = Vec2(cosine, sine) * scale.x, .yAxis = Vec2(-sine, cosine) * scale.y};
}

Vec2 Placement::Undo(Vec2 point) const {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 fromOrigin = point - origin;
  // Cramer's rule, with the determinant as divisor: axes (2, 0) and (0, 4) take (6, 8) back to
  // (24, 16) / 8 = (3, 2).
  return Vec2(cross(fromOrigin, yAxis), cross(xAxis, fromOrigin)) / cross(xAxis, yAxis);
}

Rect Placement::Bounds(const Rect& rect) const {
  // Starts from a landed corner, not from zero, which may lie outside the result.
  Rect bounds{Apply(rect.min), Apply(rect.min)};
  for (const Vec2 corner : {Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    bounds = {glm::min(bounds.min, Apply(corner)), glm::max(bounds.max, Apply(corner))};
  }
  return bounds;
}

}  // namespace sweetspot
