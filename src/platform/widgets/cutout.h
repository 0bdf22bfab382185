#pragma once

#include <memory>

#include "platform/widgets/geometry.h"

namespace sweetspot {

class Texture;

// A piece of a texture. Without a texture it shows nothing.
struct Cutout {
  std::shared_ptr<const Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  // Its natural size in design units.
  Vec2 size{0};
  // The left, top, right and bottom borders that are not stretched, in design units.
  Vec4 slice{0};
};

}  // namespace sweetspot
