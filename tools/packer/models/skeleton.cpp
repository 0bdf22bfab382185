/*
 * Finds joints by name and climbs their parent indices to build a path or a matrix, with joint 0
 * as the top one where each climb ends.
 */
#include "packer/models/skeleton.h"

#include <algorithm>

#include <fmt/core.h>

namespace sweetspot {

int Skeleton::IndexOf(std::string_view name, const Source& user) const {
  if (name.empty()) return 0;
  const auto found = std::ranges::find(joints, name, &Joint::name);
  if (found == joints.end()) user.Fail(fmt::format("there is no node \"{}\"", name));
  return static_cast<int>(found - joints.begin());
}

std::string Skeleton::PathTo(int joint) const {
  if (joint == 0) return "";
  const int parent = joints[joint].parent;
  return parent == 0 ? joints[joint].name : PathTo(parent) + "/" + joints[joint].name;
}

// The top joint's own placement is left out, as the result is in its space.
Mat4 Skeleton::MatrixOf(int joint) const {
  if (joint == 0) return Mat4(1);
  return MatrixOf(joints[joint].parent) * joints[joint].placement.Matrix();
}

}  // namespace sweetspot
