#pragma once

#include <vector>

#include "packer/models/paint_box.h"
#include "platform/scene/drawing/mesh.h"

namespace sweetspot {

struct BakedMesh {
  const PaintBox::Material* material;
  MeshData mesh;
};

// The node's "shapes" as one vertex-coloured mesh for each material, in order of first use.
std::vector<BakedMesh> BakeShapes(const Source& node, const PaintBox& paints);

}  // namespace sweetspot
