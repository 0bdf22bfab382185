#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

// The bare geometry of the shapes that models are made of, centred on the origin.
namespace sweetspot {

struct Corner {
  Vec3 position{0};
  Vec2 uv{0};
};

// A triangle whose front is the side that (b - a) x (c - a) points to.
struct Face {
  std::array<Corner, 3> corners;
  // Which step along the shape and which step around it the face belongs to.
  int band = 0;
  int stripe = 0;

  Vec3 Normal() const;
  void Flip();
};

using Surface = std::vector<Face>;

// A turn about y in `sides` steps. Angle 0 lies on +z and 90 on +x.
struct Sweep {
  int sides = 12;
  float from = 0;
  float to = 360;
};

// Points (radius, height). One that climbs makes a surface that faces away from the axis.
using Profile = std::vector<Vec2>;

// `steps` pieces of a circle, with angle 0 pointing away from the axis and 90 up.
Profile ArcProfile(Vec2 centre, float radius, float from, float to, int steps);

Surface Lathe(const Profile& profile, const Sweep& sweep);
// Each edge is rounded off by `bevel`.
Surface Box(const Vec3& size, float bevel);
// In the xy plane, facing -z.
Surface Quad(Vec2 size);
// The outline lies in the xy plane; without depth only the side facing -z is made. Throws
// std::invalid_argument when the outline cannot be filled.
Surface Prism(std::vector<Vec2> outline, float depth);
// Its tips lie in the xy plane, the first one up, and it swells to `depth` in the middle.
Surface Star(int tips, float outerRadius, float innerRadius, float depth);
// Along the path, going from the first radius to the last. Closed unless the path is a loop.
Surface Tube(std::span<const Vec3> path, float firstRadius, float lastRadius, int sides);

// Also keeps the faces looking outwards when the matrix mirrors.
void Transform(Surface& surface, const Mat4& matrix);
// Narrows x and z from 1 at the bottom to `top` at the top.
void Taper(Surface& surface, Vec2 top);
// The least and the greatest coordinates.
std::array<Vec3, 2> Extremes(const Surface& surface);
// Three a face: each the mean of the faces at that point that lie within `crease` degrees.
std::vector<Vec3> CornerNormals(const Surface& surface, float crease);

}  // namespace sweetspot
