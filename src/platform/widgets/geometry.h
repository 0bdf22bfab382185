#pragma once

#include "platform/core/math.h"

namespace sweetspot {

// An upright rectangle; y grows downwards, so `min` is its top left corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

// Maps the plane of a widget into another: where its two axes and its origin land.
struct Placement {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Scales, then turns clockwise.
  static Placement Turned(float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The point that lands on `point`; not finite when the plane is squashed flat.
  Vec2 Undo(Vec2 point) const;
  // The smallest upright rectangle around where `rect` lands.
  Rect Bounds(const Rect& rect) const;
  // The same with `point` staying where it is.
  Placement About(Vec2 point) const { return {xAxis, yAxis, point - ApplyToVector(point)}; }
  // The longer of the two axes.
  float Magnification() const { return glm::max(glm::length(xAxis), glm::length(yAxis)); }

  // First `inner`, then this.
  Placement operator*(const Placement& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace sweetspot
