#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

struct Lens {
  // Vertical, in degrees, on a screen of 640 x 960. A narrower screen sees the same width, a wider
  // one the same height.
  float fieldOfView = 60;
  float nearDistance = 0.3f;
  float farDistance = 1000;
  Color background{0.345f, 0.769f, 0.965f, 1};
  // Bit n is set when it draws layer n.
  std::uint32_t layers = ~0u;
};

// Looks along its object's +z. Screen points are pixels from the bottom left corner; their z is the
// distance in front of the camera.
class Camera final : public Component {
 public:
  // The running cameras, in the order they began to run.
  static std::vector<Camera*> All();
  // The last of them, which is the one that the screen shows; null when there is none.
  static Camera* Main();

  // From the world to the camera's left-handed space. The object's scale has no effect.
  Mat4 ViewMatrix() const;
  // From there to clip space with depths from -1 to 1, for a screen of that width / height.
  Mat4 ProjectionMatrix(float aspect) const;

  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;

  Lens lens;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sweetspot
