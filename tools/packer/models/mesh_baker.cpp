/*
 * Turns a node's tree of shapes into triangle meshes, one for each material used. `ReadGroup`
 * walks the tree, handing styles down and applying placements and mirrors on the way up.
 * `ReadShape` makes the painted triangles of one shape, with three vertices of their own each, and
 * `Append` finally merges equal vertices into an indexed mesh.
 */
#include "packer/models/mesh_baker.h"

#include <algorithm>
#include <array>
#include <functional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "packer/models/shapes.h"

namespace sweetspot {
namespace {

constexpr const char* kOutlineColor = "ink";

// What a node or a group hands down to its shapes.
struct Style {
  const PaintBox::Material* material = nullptr;
  // Kept as source and not as a color, because a pattern can depend on the surface of the shape it
  // is applied to.
  std::optional<Source> color;
  // Faces that meet at less than this many degrees shade as one.
  float smooth = 62;
  float outline = 0;
};

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  Vec2 uv;
};

// The triangles of one shape.
struct Piece {
  const PaintBox::Material* material;
  std::vector<Vertex> vertices;
};

using Painter = std::function<Color(const Face&, const Corner&)>;

// Needs at least one stop. With three, progress 0.75 gives place 1.5, halfway between the second
// and the third; at progress 1 the upper index is held at the last stop.
Color Blend(const std::vector<Color>& stops, float progress) {
  const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(stops.size() - 1);
  const auto first = static_cast<std::size_t>(place);
  return glm::mix(stops[first], stops[std::min(first + 1, stops.size() - 1)], glm::fract(place));
}

Painter ReadPainter(const Source& given, const Surface& surface, const PaintBox& paints) {
  if (!given.IsObject()) return [color = paints.ColorOf(given)](auto&, auto&) { return color; };
  const auto members = given.Members();
  if (members.size() != 1) given.Fail("expected one pattern");
  const std::string& pattern = members[0].first;
  const std::vector<Color> colors = paints.ColorsOf(members[0].second);

  if (pattern == "x" || pattern == "y" || pattern == "z") {
    // Captured by value, since the painter outlives this call. A surface that is flat along the
    // axis gets the first color.
    return [=, axis = pattern[0] - 'x', bounds = Extremes(surface)](auto&, const Corner& corner) {
      const float extent = bounds[1][axis] - bounds[0][axis];
      return Blend(colors, extent > 0 ? (corner.position[axis] - bounds[0][axis]) / extent : 0);
    };
  }
  if (pattern == "along") {
    return [=](auto&, const Corner& corner) { return Blend(colors, corner.uv.y); };
  }
  const int byBand = pattern == "bands" || pattern == "checks";
  const int byStripe = pattern == "stripes" || pattern == "checks";
  if (byBand + byStripe == 0) given.Fail("expected x, y, z, along, bands, stripes or checks");
  return [=](const Face& face, auto&) {
    // Checks add both numbers: with two colors, band 1 and stripe 2 give 3 % 2, the second color.
    return colors[(byBand * face.band + byStripe * face.stripe) % colors.size()];
  };
}

// Swapping two corners of each triangle reverses its winding, and so the side it faces.
void FlipTriangles(std::vector<Vertex>& vertices) {
  for (std::size_t i = 0; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
}

Piece Moved(Piece piece, const Mat4& matrix) {
  // The inverse transpose keeps normals perpendicular under uneven scaling. It needs an invertible
  // matrix, which `ReadGroup` checks.
  const glm::mat3 forNormals = glm::inverseTranspose(glm::mat3(matrix));
  for (Vertex& vertex : piece.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  // A mirroring matrix reverses the winding, so it is turned back.
  if (glm::determinant(matrix) < 0) FlipTriangles(piece.vertices);
  return piece;
}

// A slightly larger copy turned inside out, of which only the rim shows.
std::vector<Vertex> Outline(const Surface& surface, float width, const Color& color) {
  // The widest smoothing angle, so that the hull does not split open along sharp edges.
  const std::vector<Vec3> normals = CornerNormals(surface, 180);
  std::vector<Vertex> hull;
  for (const Face& face : surface) {
    for (const Corner& corner : face.corners) {
      // The hull's size so far doubles as the index of the corner, as the normals come in the same
      // order. The fixed normal and uv let `Append` merge corners that share a place.
      hull.push_back({corner.position + width * normals[hull.size()], kUp, color, Vec2(0)});
    }
  }
  FlipTriangles(hull);
  return hull;
}

Piece ReadShape(const Source& shape, const Style& style, const PaintBox& paints) {
  const Surface surface = ReadSurface(shape);
  const Painter paint = style.color ? ReadPainter(*style.color, surface, paints)
                                    : [](auto&, auto&) { return Color(1); };
  const std::vector<Vec3> normals = CornerNormals(surface, style.smooth);
  const Vec2 tiles = shape.Get("tiles", Vec2(1));
  Piece piece{style.material};
  for (const Face& face : surface) {
    for (const Corner& corner : face.corners) {
      piece.vertices.push_back({corner.position, normals[piece.vertices.size()],
                                paint(face, corner), corner.uv * tiles});
    }
  }
  if (style.outline > 0) {
    // The outline joins the shape's own piece, so it shares its material and is scaled with it: a
    // scale of 2 doubles the width.
    std::ranges::copy(Outline(surface, style.outline, paints.Named(kOutlineColor, shape)),
                      std::back_inserter(piece.vertices));
  }
  return piece;
}

// What the object does not set comes from outside. The material is kept by address, so the paint
// box must outlive the style and the meshes.
Style Refined(const Style& outer, const Source& object, const PaintBox& paints) {
  const auto color = object.Find("color");
  return {&paints.MaterialOf(object, outer.material), color ? color : outer.color,
          object.Number("smooth", outer.smooth), object.Number("outline", outer.outline)};
}

std::vector<Piece> ReadGroup(const Source& group, const Style& style, const PaintBox& paints) {
  std::vector<Piece> pieces;
  for (const Source& shape : group.Objects("shapes")) {
    const Style own = Refined(style, shape, paints);
    const Mat4 matrix = Placement::Of(shape).Matrix();
    if (glm::determinant(matrix) == 0) shape.Fail("a shape cannot have a scale of 0");
    std::vector<Mat4> copies{matrix};
    // Each letter doubles the copies, so "xz" makes four. The mirror is applied after the
    // placement and so reflects in the group's planes, not the shape's.
    for (const char axis : shape.Text("mirror", "")) {
      if (axis < 'x' || axis > 'z') shape["mirror"].Fail("expected some of x, y and z");
      Mat4 mirror(1);
      mirror[axis - 'x'][axis - 'x'] = -1;
      // Loops over a copy, because adding to a vector while iterating over it would invalidate the
      // loop.
      for (const Mat4& copy : std::vector(copies)) copies.push_back(mirror * copy);
    }
    for (const Piece& piece : shape.Find("shapes") ? ReadGroup(shape, own, paints)
                                                   : std::vector{ReadShape(shape, own, paints)}) {
      // Inner pieces already have their own placements applied, so nested groups compose from the
      // inside out.
      for (const Mat4& copy : copies) pieces.push_back(Moved(piece, copy));
    }
  }
  return pieces;
}

// Corners that the material cannot tell apart become one vertex.
void Append(const Piece& piece, MeshData& mesh) {
  // The key holds rounded values, so tiny differences do not split vertices. For an unlit material
  // the normal counts as 0: a cube's corner in one color becomes one vertex, not three. The map
  // covers one piece, so separate pieces never share vertices.
  std::map<std::array<int, 12>, std::uint32_t> known;
  const auto [lit, textured] = std::pair(piece.material->lit, piece.material->textured);
  for (const auto& [position, normal, color, uv] : piece.vertices) {
    const glm::ivec3 p = glm::round(position * 4096.f), n = glm::round(normal * (lit ? 64.f : 0));
    const glm::ivec4 c = glm::round(color * 255.f);
    const glm::ivec2 t = glm::round(uv * (textured ? 4096.f : 0));
    const auto [entry, isNew] =
        known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, t.x, t.y},
                          static_cast<std::uint32_t>(mesh.positions.size()));
    // Repeated corners add an index only. A new entry's number is the mesh's vertex count, which
    // includes earlier pieces, so the arrays below must grow together.
    mesh.indices.push_back(entry->second);
    if (!isNew) continue;
    mesh.positions.push_back(position);
    mesh.colors.push_back(PackColor(color));
    if (lit) mesh.normals.push_back(normal);
    if (textured) mesh.uv.push_back(uv);
  }
}

}  // namespace

std::vector<BakedMesh> BakeShapes(const Source& node, const PaintBox& paints) {
  std::vector<BakedMesh> meshes;
  for (const Piece& piece : ReadGroup(node, Refined({}, node, paints), paints)) {
    // Materials are compared by address, and meshes keep the order in which their materials first
    // appear.
    auto baked = std::ranges::find(meshes, piece.material, &BakedMesh::material);
    if (baked == meshes.end()) baked = meshes.insert(baked, {piece.material});
    Append(piece, baked->mesh);
  }
  return meshes;
}

}  // namespace sweetspot
