#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace sweetspot {

Quat NormalizedRotation(const Quat& rotation) {
  const float length = glm::length(rotation);
  return length > 0 ? rotation / length : kNoRotation;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

}  // namespace sweetspot
