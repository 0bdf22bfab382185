#pragma once

#include "packer/models/source.h"
#include "packer/models/surface.h"

namespace sweetspot {

// Where a node or a shape stands in its parent.
struct Placement {
  // From the members "at", "turn" and "scale".
  static Placement Of(const Source& object);
  Mat4 Matrix() const;

  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};
};

// The surface that one of the object's members ("box", "sphere", ...) asks for, not yet placed.
Surface ReadSurface(const Source& shape);

}  // namespace sweetspot
