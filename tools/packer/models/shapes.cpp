/*
 * Turns the description of a shape into a Surface, and the placement of an object into a matrix.
 * ReadSurface takes the first kind in kKinds that the object has as a key, and hands its value and
 * the whole object to the reader of that kind. Round shapes build an outline of radius and height,
 * which Turned sweeps around the axis; the others go to a builder of their own.
 */
#include "packer/models/shapes.h"

#include <algorithm>
#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sweetspot {
namespace {

// Only neighbours are compared, so a path may return to a point it passed earlier.
template <class Vector>
std::vector<Vector> ReadPoints(const Source& list, int least) {
  std::vector<Vector> points;
  for (const Source& item : list.Items()) {
    points.push_back(item.As<Vector>());
    if (points.size() > 1 && points.back() == points.end()[-2]) item.Fail("the point is repeated");
  }
  if (std::ssize(points) < least) list.Fail("there are too few points");
  return points;
}

// Gives "sides" and "arc" to each shape that is swept, with a full turn when there is no arc.
Surface Turned(const Profile& profile, const Source& shape) {
  const Vec2 arc = shape.Get("arc", Vec2(0, 360));
  return Lathe(profile, {shape.Count("sides", Sweep().sides, 1), arc.x, arc.y});
}

Surface ReadBox(const Source& size, const Source& shape) {
  const Vec3 extent = size.As<Vec3>();
  const float bevel = shape.Number("bevel", 0);
  // The bevel is taken off at both ends of a side, so a box of 4 by 2 by 1 allows at most 0.5.
  if (2 * bevel > std::min({extent.x, extent.y, extent.z})) shape.Fail("the bevel is too large");
  return Box(extent, bevel);
}

// Sweeps an arc of radius 1 and then scales it, so the three radii may differ. The default slice
// runs from the bottom at -90 degrees to the top at 90.
Surface ReadSphere(const Source& radii, const Source& shape) {
  const Vec2 slice = shape.Get("slice", Vec2(-90, 90));
  Surface surface =
      Turned(ArcProfile({0, 0}, 1, slice.x, slice.y, shape.Count("rings", 6, 1)), shape);
  Transform(surface, glm::scale(Mat4(1), radii.As<Vec3>()));
  return surface;
}

// The outline starts and ends on the axis, which closes both ends. A size of 2 and 6 has the
// radius 2 and runs from -3 to 3; with "top" 0 it is a cone.
Surface ReadCylinder(const Source& size, const Source& shape) {
  const Vec2 extent = size.As<Vec2>();
  const float half = extent.y / 2;
  return Turned({{0, -half}, {extent.x, -half}, {shape.Number("top", extent.x), half}, {0, half}},
                shape);
}

// The second number is the distance between the centres of the round ends, not the whole height:
// radius 1 and length 4 reach from -3 to 3. The straight side is the step from the last point of
// the lower arc to the first of the upper one.
Surface ReadCapsule(const Source& size, const Source& shape) {
  const Vec2 extent = size.As<Vec2>();
  const int rings = shape.Count("rings", 2, 1);
  Profile profile = ArcProfile({0, -extent.y / 2}, extent.x, -90, 0, rings);
  const Profile top = ArcProfile({0, extent.y / 2}, shape.Number("top", extent.x), 0, 90, rings);
  profile.insert(profile.end(), top.begin(), top.end());
  return Turned(profile, shape);
}

Surface ReadTorus(const Source& size, const Source& shape) {
  const Vec2 radii = size.As<Vec2>();
  return Turned(ArcProfile({radii.x, 0}, radii.y, 0, 360, shape.Count("rings", 5, 3)), shape);
}

// A single number is the radius of a full disc. The outline is flat and runs inwards from the
// second radius: 1 and 3 with two rings give 3, 2, 1.
Surface ReadRing(const Source& size, const Source& shape) {
  const Vec2 radii = size.IsArray() ? size.As<Vec2>() : Vec2(0, size.Number());
  const int rings = shape.Count("rings", 1, 1);
  Profile profile;
  for (int i = 0; i <= rings; ++i) {
    profile.emplace_back(std::lerp(radii.y, radii.x, static_cast<float>(i) / rings), 0);
  }
  return Turned(profile, shape);
}

Surface ReadLathe(const Source& points, const Source& shape) {
  return Turned(ReadPoints<Vec2>(points, 2), shape);
}

Surface ReadQuad(const Source& size, const Source&) { return Quad(size.As<Vec2>()); }

Surface ReadPrism(const Source& points, const Source& shape) {
  try {
    return Prism(ReadPoints<Vec2>(points, 3), shape.Number("depth", 0));
  } catch (const std::invalid_argument& error) {
    // An outline that Prism rejects becomes a fault of the points in the model.
    points.Fail(error.what());
  }
}

Surface ReadStar(const Source& size, const Source& shape) {
  const Vec2 radii = size.As<Vec2>();
  return Star(shape.Count("tips", 5, 2), radii.x, radii.y, shape.Number("depth", 0));
}

Surface ReadTube(const Source& points, const Source& shape) {
  const Vec2 radii = shape["radius"].As<Vec2>();
  return Tube(ReadPoints<Vec3>(points, 2), radii.x, radii.y, shape.Count("sides", 5, 3));
}

// The order decides when an object has two of these keys: the first is used and the other stays
// unread.
constexpr std::pair<std::string_view, Surface (*)(const Source& size, const Source& shape)>
    kKinds[] = {
        {"box", ReadBox},         {"sphere", ReadSphere}, {"cylinder", ReadCylinder},
        {"capsule", ReadCapsule}, {"torus", ReadTorus},   {"ring", ReadRing},
        {"lathe", ReadLathe},     {"quad", ReadQuad},     {"prism", ReadPrism},
        {"star", ReadStar},       {"tube", ReadTube},
};

}  // namespace

Placement Placement::Of(const Source& object) {
  return {object.Get("at", Vec3(0)), object.Get("turn", Vec3(0)), object.Get("scale", Vec3(1))};
}

// A point is scaled first, then turned, then moved. With scale 2 and at (1, 0, 0), the point (1,
// 0, 0) lands on (3, 0, 0).
Mat4 Placement::Matrix() const {
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(Euler(turn)), scale);
}

Surface ReadSurface(const Source& shape) {
  for (const auto& [kind, read] : kKinds) {
    const auto size = shape.Find(kind);
    if (!size) continue;
    Surface surface = read(*size, shape);
    if (surface.empty()) size->Fail("the shape has no extent");
    // The taper works on any kind of shape, before the shape is placed.
    if (const auto top = shape.Find("taper")) Taper(surface, top->As<Vec2>());
    return surface;
  }
  shape.Fail("expected a shape such as \"box\" or \"sphere\", or a group of \"shapes\"");
}

}  // namespace sweetspot
