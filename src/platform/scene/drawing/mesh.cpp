/*
 * Packs colours into single numbers, and takes over mesh data once its lists prove consistent,
 * bringing bounds and revision up to date with it.
 */
#include "platform/scene/drawing/mesh.h"

#include <algorithm>
#include <glm/packing.hpp>
#include <stdexcept>

namespace sweetspot {

PackedColor PackColor(const Color& color) {
  // Adding 0.5 before the cut to whole numbers does the rounding: 0.5 becomes 127.5, then 128.
  const glm::uvec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

Color UnpackColor(PackedColor color) { return glm::unpackUnorm4x8(color); }

Mesh::Mesh(MeshData data) { Set(std::move(data)); }

void Mesh::Set(MeshData data) {
  const std::size_t count = data.positions.size();
  const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
  // The check comes before any change, so a mesh whose Set throws keeps its old data.
  if (!fits(data.normals) || !fits(data.colors) || !fits(data.uv) || data.indices.size() % 3 != 0 ||
      std::ranges::any_of(data.indices, [count](std::uint32_t index) { return index >= count; })) {
    throw std::invalid_argument("The lists of a mesh do not fit together");
  }
  data_ = std::move(data);
  // Starting from the first position rather than zero keeps the origin from stretching the box.
  bounds_ = count == 0 ? Bounds() : Bounds{data_.positions[0], data_.positions[0]};
  for (const Vec3& position : data_.positions) {
    bounds_ = {glm::min(bounds_.min, position), glm::max(bounds_.max, position)};
  }
  ++revision_;
}

}  // namespace sweetspot
