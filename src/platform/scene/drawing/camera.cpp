/*
 * Keeps the list of running cameras and converts between world, camera and screen. The projection
 * matrix and both point conversions share HalfView, so what is drawn and what is touched agree.
 */
#include "platform/scene/drawing/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

constexpr float kDesignAspect = 640.0f / 960;

struct Cameras {
  std::vector<Handle<Camera>> running;
};

Vec2 ScreenExtent() {
  const ScreenSize screen = Runtime::Get<Device>().Screen();
  return {screen.width, screen.height};
}

// Half the width and height of what is seen one unit in front of the camera.
Vec2 HalfView(const Lens& lens, float aspect) {
  const float halfHeight = std::tan(glm::radians(lens.fieldOfView) / 2);
  // The factor widens the view on screens narrower than the design. At an aspect of 0.5 it is
  // 1.333, so half the width is 0.5 x 1.333 = 0.667 of the base height, as at 640 x 960; wider
  // screens keep a factor of 1.
  return Vec2(aspect, 1) * halfHeight * std::max(1.0f, kDesignAspect / aspect);
}

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> all;
  for (const Handle<Camera>& camera : Runtime::Get<Cameras>().running) all.push_back(&*camera);
  return all;
}

Camera* Camera::Main() {
  const auto& running = Runtime::Get<Cameras>().running;
  return running.empty() ? nullptr : running.back().Get();
}

Mat4 Camera::ViewMatrix() const {
  // The translation applies to a point first, then the inverse rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  // The angle is worked back from HalfView, since the lens's own angle lacks the widening for
  // narrow screens.
  return glm::perspectiveLH_NO(2 * std::atan(HalfView(lens, aspect).y), aspect, lens.nearDistance,
                               lens.farDistance);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec2 screen = ScreenExtent();
  const Vec3 seen = ViewMatrix() * Vec4(point, 1);
  // Dividing by the depth gives -1 to 1 across the screen, so the depth must not be zero. The
  // middle, 0, becomes (320, 480) on 640 x 960.
  const Vec2 fromMiddle = Vec2(seen) / (HalfView(lens, screen.x / screen.y) * seen.z);
  return {(fromMiddle + 1.0f) / 2.0f * screen, seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  const Vec2 screen = ScreenExtent();
  const Vec2 fromMiddle = Vec2(point) / screen * 2.0f - 1.0f;
  // Undoes WorldToScreen step by step, scaling by the depth where that divides.
  const Vec3 seen(fromMiddle * HalfView(lens, screen.x / screen.y) * point.z, point.z);
  return Object().Position() + Object().Rotation() * seen;
}

// Appending makes the camera that ran last the main one; enabling a camera again moves it to the
// end.
void Camera::OnEnable() { Runtime::Get<Cameras>().running.push_back(this); }

void Camera::OnDisable() { std::erase(Runtime::Get<Cameras>().running, Handle(this)); }

}  // namespace sweetspot
