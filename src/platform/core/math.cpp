#include "platform/core/math.h"

#include <charconv>
#include <cstdint>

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

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Unsigned, so that neither a sign nor a prefix gets through.
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) value = value << 8 | 255;
  return Color(value >> 24, value >> 16 & 255, value >> 8 & 255, value & 255) / 255.0f;
}

}  // namespace sweetspot
