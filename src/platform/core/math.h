#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace sweetspot {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;
// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Rotations are written x, y, z, w everywhere but in GLM's own constructor.
constexpr Quat QuatXyzw(float x, float y, float z, float w) { return {w, x, y, z}; }
// Of unit length; an all-zero rotation is the identity.
Quat NormalizedRotation(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);

// From "#rrggbb", which is opaque, or "#rrggbbaa"; none from anything else.
std::optional<Color> ParseHexColor(std::string_view text);

// The sum and the product of two ints, or the nearer end of int's range when they lie beyond it,
// so that a count that grows stops rather than wraps round. They take ints alone: a wider value
// may have wrapped round already, and would be cut short on its way in. They work in 64 bits, in
// which two ints always add up and multiply exactly.
constexpr int SaturatedSum(std::same_as<int> auto a, std::same_as<int> auto b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}
constexpr int SaturatedProduct(std::same_as<int> auto a, std::same_as<int> auto b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} * b, Limits::min(), Limits::max()));
}

}  // namespace sweetspot
