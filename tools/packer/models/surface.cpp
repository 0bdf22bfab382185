/*
 * Builds triangle lists for simple shapes and reworks them afterwards. Apart from the flat sides
 * of Prism, each shape gives Grid a function from row and column to a point; Grid cuts each cell
 * into two triangles and lets AddFace drop those that collapse. The shapes rely on this for poles,
 * lids and missing depth, so they may return one point many times. Faces share no vertices, which
 * is why CornerNormals has to find neighbours by position. It reads the positions as they are, so
 * it belongs after the last Transform or Taper.
 */
#include "packer/models/surface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace sweetspot {
namespace {

constexpr float kTiny = 1e-5f;

// `steps` must be above 0, since 0 / 0 gives NaN here.
float Fraction(std::size_t step, std::size_t steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 OnCircle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Leaves out the slivers that a pole or a tip makes of a quad.
void AddFace(Surface& surface, const Face& face) {
  // One short edge is enough. Where two corners of a quad meet in a pole, one of its triangles is
  // dropped and the other stays.
  for (int i = 0; i < 3; ++i) {
    if (glm::distance(face.corners[i].position, face.corners[(i + 1) % 3].position) < kTiny) return;
  }
  surface.push_back(face);
}

// Seen from the front, rows go down and columns go right.
Surface Grid(int rows, int columns, const std::function<Vec3(int row, int column)>& point) {
  const auto corner = [&](int row, int column) {
    return Corner{point(row, column), {Fraction(column, columns), Fraction(row, rows)}};
  };
  Surface surface;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Corner first = corner(row, column);
      const Corner opposite = corner(row + 1, column + 1);
      // Both triangles run clockwise as seen from the front, which is the order that makes Normal
      // point to that side.
      AddFace(surface, {{first, corner(row, column + 1), opposite}, row, column});
      AddFace(surface, {{first, opposite, corner(row + 1, column)}, row, column});
    }
  }
  return surface;
}

// Twice the signed area of the triangle, negative when a, b, c run clockwise with x right and y
// up: (0, 0), (1, 0), (1, -1) gives 1 * -1 - 0 * 1 = -1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Cuts ears off an outline that runs clockwise.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  // `i` runs on and wraps around the outline, while `tries` counts the corners looked at since the
  // last cut. A full round without an ear ends in the throw, where the loop would otherwise never
  // stop.
  for (std::size_t i = 0, tries = 0; outline.size() >= 3; ++i) {
    const std::size_t count = outline.size();
    if (++tries > count) throw std::invalid_argument("the outline cannot be filled");
    const Vec2 a = outline[i % count], b = outline[(i + 1) % count], c = outline[(i + 2) % count];
    // Points on an edge count as inside. The corners are compared by value, so a second point at
    // the same place does not block the ear.
    const auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 &&
             Turn(c, a, p) <= 0;
    };
    // A corner that bends inwards or runs straight is no ear.
    if (Turn(a, b, c) >= 0 || std::ranges::any_of(outline, inside)) continue;
    triangles.push_back({a, b, c});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
    tries = 0;
  }
  return triangles;
}

// Adds a side that faces -z and, for a solid, its mirror image.
void AddFrontAndBack(Surface& surface, Surface front, bool solid) {
  surface.insert(surface.end(), front.begin(), front.end());
  if (!solid) return;
  Mat4 mirror(1);
  mirror[2][2] = -1;
  Transform(front, mirror);
  surface.insert(surface.end(), front.begin(), front.end());
}

float CornerAngle(const Face& face, int corner) {
  const auto edge = [&](int step) {
    return glm::normalize(face.corners[(corner + step) % 3].position -
                          face.corners[corner].position);
  };
  // Rounding can push the dot product just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
}

}  // namespace

Vec3 Face::Normal() const {
  const Vec3 normal = glm::cross(corners[1].position - corners[0].position,
                                 corners[2].position - corners[0].position);
  // A face without area has no direction, and normalizing its zero vector would give NaN.
  return glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Face::Flip() { std::swap(corners[1], corners[2]); }

Profile ArcProfile(Vec2 centre, float radius, float from, float to, int steps) {
  Profile profile;
  for (int step = 0; step <= steps; ++step) {
    profile.push_back(centre + radius * OnCircle(std::lerp(from, to, Fraction(step, steps))));
  }
  return profile;
}

// Needs at least two profile points to make a face. A full turn ends on the points it began with
// but with u at 1 instead of 0, so the seam keeps its own uv.
Surface Lathe(const Profile& profile, const Sweep& sweep) {
  return Grid(static_cast<int>(profile.size()) - 1, sweep.sides, [&](int row, int column) {
    const Vec2 around = OnCircle(std::lerp(sweep.from, sweep.to, Fraction(column, sweep.sides)));
    return Vec3(profile[row].x * around.y, profile[row].y, profile[row].x * around.x);
  });
}

Surface Box(const Vec3& size, float bevel) {
  // A ball of radius `bevel`, cut into eighths that are pulled apart to the corners.
  const int steps = bevel > 0 ? 2 : 1;
  // Each quarter turn has steps + 1 columns, because its last column and the first of the next
  // share an angle but belong to different corners. The gap between them is a flat wall. With a
  // bevel that makes 12 columns at 0, 45, 90, 90, 135 degrees and so on.
  const int quarter = steps + 1;
  // `bevel` should not exceed half the shortest side, or this turns negative and the corners cross
  // over.
  const Vec3 core = size / 2.f - bevel;
  const int lastRow = 2 * quarter + 1;
  return Grid(lastRow, 4 * quarter, [&](int row, int column) {
    // The first and last rows repeat the height of their neighbours to form the lids. With a
    // bevel, rows 1 to 6 become rings 0 to 5 at -90, -45, 0, 0, 45 and 90 degrees. Without one the
    // repeated points coincide, and AddFace leaves 12 triangles.
    const int ring = std::clamp(row, 1, lastRow - 1) - 1;
    const int half = ring / quarter;
    const int side = column / quarter % 4;
    const Vec2 up = OnCircle(90.f * (Fraction(ring - half, steps) - 1));
    const Vec2 around = OnCircle(90.f * Fraction(side * steps + column % quarter, steps));
    const Vec3 sign(side < 2 ? 1 : -1, half == 0 ? -1 : 1, side == 0 || side == 3 ? 1 : -1);
    const Vec3 point = sign * core + bevel * Vec3(up.x * around.y, up.y, up.x * around.x);
    // The lids are fans from one of their corners.
    return row == 0 || row == lastRow ? Vec3(core.x, point.y, core.z) : point;
  });
}

Surface Quad(Vec2 size) {
  return Grid(1, 1, [&](int row, int column) {
    return Vec3((Vec2(column, -row) + Vec2(-.5f, .5f)) * size, 0);
  });
}

Surface Prism(std::vector<Vec2> outline, float depth) {
  const int count = static_cast<int>(outline.size());
  float area = 0;
  // The sum is twice the signed area. Above 0 the outline runs counterclockwise, and both
  // Triangulate and the walls need it clockwise.
  for (int i = 0; i < count; ++i) area += Turn({0, 0}, outline[i], outline[(i + 1) % count]);
  if (area > 0) std::ranges::reverse(outline);

  // Without depth both rows coincide, so AddFace drops every wall.
  Surface surface = Grid(1, count, [&](int row, int column) {
    return Vec3(outline[column % count], row == 0 ? depth / 2 : -depth / 2);
  });
  // Tells the walls from the front and back, which stay in band 0.
  for (Face& face : surface) face.band = 1;
  Surface front;
  for (const auto& [a, b, c] : Triangulate(outline)) {
    // The uv of the flat sides is the outline's own x and y, not a fraction from 0 to 1.
    const auto corner = [&](Vec2 point) { return Corner{Vec3(point, -depth / 2), point}; };
    front.push_back({{corner(a), corner(b), corner(c)}});
  }
  AddFrontAndBack(surface, front, depth > 0);
  return surface;
}

Surface Star(int tips, float outerRadius, float innerRadius, float depth) {
  const Surface front = Grid(1, 2 * tips, [&](int row, int column) {
    const float radius = column % 2 == 0 ? outerRadius : innerRadius;
    // Row 0 is the rim at z = 0, where front and back meet without walls, and row 1 is the middle
    // as a single point. With 5 tips the columns go clockwise from 90 degrees in steps of 36,
    // outer and inner radius in turn.
    return row == 1 ? Vec3(0, 0, -depth / 2)
                    : Vec3(radius * OnCircle(90 - 180 * Fraction(column, tips)), 0);
  });
  Surface surface;
  AddFrontAndBack(surface, front, depth > 0);
  return surface;
}

// `path` needs at least two points, since a direction is taken from the neighbours of each.
Surface Tube(std::span<const Vec3> path, float firstRadius, float lastRadius, int sides) {
  const int last = static_cast<int>(path.size()) - 1;
  std::vector<std::array<Vec3, 2>> frames;
  // Slightly off the z axis, so that a path straight along z still leaves a part of it at right
  // angles.
  Vec3 across = glm::normalize(Vec3(.01f, .02f, 1));
  for (int i = 0; i <= last; ++i) {
    const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    // Carrying the last frame on and removing only its part along the path keeps the tube from
    // twisting between points.
    across = glm::normalize(across - along * glm::dot(across, along));
    frames.push_back({across, glm::cross(along, across)});
  }
  const int lids = glm::distance(path.front(), path.back()) < kTiny ? 0 : 1;
  return Grid(last + 2 * lids, sides, [&](int row, int column) {
    // An open path gets an extra row of radius 0 at each end. Three points give rows 0 to 4 at
    // points 0, 0, 1, 2, 2, of which the first and last are the centres of the lids.
    const int i = std::clamp(row - lids, 0, last);
    const float radius =
        i == row - lids ? std::lerp(firstRadius, lastRadius, Fraction(i, last)) : 0;
    const Vec2 around = radius * OnCircle(360 * Fraction(column, sides));
    return path[i] + around.x * frames[i][0] + around.y * frames[i][1];
  });
}

void Transform(Surface& surface, const Mat4& matrix) {
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Face& face : surface) {
    for (Corner& corner : face.corners) corner.position = matrix * Vec4(corner.position, 1);
    if (mirrors) face.Flip();
  }
}

void Taper(Surface& surface, Vec2 top) {
  const auto [least, greatest] = Extremes(surface);
  for (Face& face : surface) {
    for (Corner& corner : face.corners) {
      // A flat surface would divide by 0; with the lower bound its height is 0 and it keeps its
      // size.
      const float height = (corner.position.y - least.y) / std::max(greatest.y - least.y, kTiny);
      corner.position *= glm::mix(Vec3(1), Vec3(top.x, 1, top.y), height);
    }
  }
}

std::array<Vec3, 2> Extremes(const Surface& surface) {
  // An empty surface returns these starting values, with the least above the greatest.
  Vec3 least(std::numeric_limits<float>::max());
  Vec3 greatest = -least;
  for (const Face& face : surface) {
    for (const Corner& corner : face.corners) {
      least = glm::min(least, corner.position);
      greatest = glm::max(greatest, corner.position);
    }
  }
  return {least, greatest};
}

std::vector<Vec3> CornerNormals(const Surface& surface, float crease) {
  struct Share {
    Vec3 normal;
    float angle;
  };
  const auto cell = [](const Corner& corner) {
    // Corners that round to the same cell count as one point, which absorbs the small differences
    // between ways of computing it.
    const Vec3 p = corner.position * 997.f;
    return std::array{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::array<long, 3>, std::vector<Share>> shares;
  for (const Face& face : surface) {
    for (int i = 0; i < 3; ++i) {
      // Weighting by angle makes the result independent of how a flat side is cut: two triangles
      // with 45 degrees each weigh as much as one with 90.
      shares[cell(face.corners[i])].push_back({face.Normal(), CornerAngle(face, i)});
    }
  }

  // The margin lets faces exactly at the crease angle count, and with a crease of 0 those in one
  // plane.
  const float leastCosine = OnCircle(crease).x - kTiny;
  std::vector<Vec3> normals;
  for (const Face& face : surface) {
    const Vec3 own = face.Normal();
    for (const Corner& corner : face.corners) {
      Vec3 sum(0);
      for (const Share& share : shares[cell(corner)]) {
        if (glm::dot(share.normal, own) >= leastCosine) sum += share.normal * share.angle;
      }
      // Normals that cancel out leave no direction, so the face's own is used.
      normals.push_back(glm::length(sum) > kTiny ? glm::normalize(sum) : own);
    }
  }
  return normals;
}

}  // namespace sweetspot
