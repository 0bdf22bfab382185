#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// A colour of eight bits a channel, red in the lowest, as OpenGL draws it.
using PackedColor = std::uint32_t;
// Each channel is clamped to [0, 1] and rounded to the nearest step.
PackedColor PackColor(const Color& color);
Color UnpackColor(PackedColor color);

// Triangles. The normals, colours and texture coordinates are each either absent or one a position;
// absent colours are white. For a triangle a, b, c the front is where cross(b - a, c - a) points,
// so it is seen clockwise. Texture coordinate (0, 0) is the picture's top left corner.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<PackedColor> colors;
  std::vector<Vec2> uv;
  std::vector<std::uint32_t> indices;
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data_; }
  // Throws when the lists do not fit together.
  void Set(MeshData data);
  void Clear() { Set({}); }
  const Bounds& LocalBounds() const { return bounds_; }

  std::uint64_t Id() const { return id_.Value(); }
  // Grows with every change.
  std::uint64_t Revision() const { return revision_; }

 private:
  MeshData data_;
  Bounds bounds_;
  UniqueId id_;
  std::uint64_t revision_ = 0;
};

}  // namespace sweetspot
