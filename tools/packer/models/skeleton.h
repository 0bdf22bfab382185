#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/models/shapes.h"

namespace sweetspot {

// A node as clips see it.
struct Joint {
  std::string name;
  int parent = -1;
  bool active = true;
  Placement placement;
};

// A node and all below it, parents before their children.
struct Skeleton {
  // The first of that name; "" names the top one. A name that leads nowhere is a fault of `user`.
  int IndexOf(std::string_view name, const Source& user) const;
  // The names from below the top one down to it: "body/arm".
  std::string PathTo(int joint) const;
  // From the joint's space to that of the top one.
  Mat4 MatrixOf(int joint) const;

  std::vector<Joint> joints;
};

}  // namespace sweetspot
