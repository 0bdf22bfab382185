/*
 * Implements small components that act on their own object: a fade of the camera's picture, a red
 * flash and a visibility test. Each does its work in its step methods, and what it changes on
 * other objects it undoes in OnDestroy. RegisterExtraComponents enters them in the registry under
 * fixed texts.
 */
#include "framework/extras/extra_components.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/drawable.h"

namespace sweetspot {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// Rises from 0 to 1 and falls again, every two units.
float PingPong(float t) { return std::abs(std::remainder(t, 2.0f)); }

// A box is out of sight when all its corners lie beyond one side of what the camera sees.
bool Sees(const Camera& camera, const MeshView& view) {
  if (!view.IsRunning() || !view.SharedMesh()) return false;
  const ScreenSize screen = Runtime::Get<Device>().Screen();
  const Mat4 toClip = camera.ProjectionMatrix(static_cast<float>(screen.width) / screen.height) *
                      camera.ViewMatrix() * view.Object().WorldMatrix();
  const auto& [min, max] = view.SharedMesh()->LocalBounds();
  // For each axis these keep the largest distance by which a corner lies inside the low and the
  // high side; a negative one means that all corners are beyond that side. With w = 1 and x from 2
  // to 3, belowHigh.x stays -1 and the box is out of sight; with x from 0.5 to 3 it is 0.5. As
  // each side is tested alone, a box just outside the view's edge can still count as seen.
  Vec3 aboveLow(-1);
  Vec3 belowHigh(-1);
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` choose low or high for each axis: 5 is high x, low y, high z.
    const Vec3 which(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec4 point = toClip * Vec4(glm::mix(min, max, which), 1);
    aboveLow = glm::max(aboveLow, point.w + Vec3(point));
    belowHigh = glm::max(belowHigh, point.w - Vec3(point));
  }
  const Vec3 margin = glm::min(aboveLow, belowHigh);
  return margin.x >= 0 && margin.y >= 0 && margin.z >= 0;
}

}  // namespace

void CameraFade::SetDuration(float milliseconds) {
  if (milliseconds == 0) return;
  duration_ = milliseconds / 1000;
  // A whole fade moves `fade_` by -2, one full period of PingPong. With 1000 ms it is at -1, fully
  // dark, after half a second and at -2, clear, after one. The next fade can go on from there
  // without a reset.
  increment_ = -2 / duration_;
}

void CameraFade::OnStart() {
  // Twice the near distance, so that the near plane doesn't cut the veil away. Its size grows with
  // the distance and so covers the same angle for any lens.
  const float distance = 2 * Object().Get<Camera>().lens.nearDistance;
  veil_ = SceneObject::Create("CameraFade", &Object()).Add<Sprite>();
  veil_->Object().SetLocalPosition(kForward * distance);
  veil_->size = Vec2(100 * distance);
  veil_->color = Color(0);
  veil_->OwnMaterial().style = {.shader = "Custom/CameraFade",
                                .lit = false,
                                .blend = Blend::Alpha,
                                .fog = false,
                                .depthTest = false,
                                .order = 1000};
}

void CameraFade::OnUpdate() {
  if (duration_ <= 0) {
    if (OnComplete) OnComplete();
    return;
  }
  // The last step is cut short, so that the fade ends with a clear picture.
  const float passed = std::min(duration_, static_cast<float>(Clock::DeltaTime()));
  duration_ -= passed;
  fade_ += increment_ * passed;
  veil_->OwnMaterial().SetFloat("_AMount", -PingPong(fade_));
  veil_->color.a = PingPong(fade_);
}

void CameraFade::OnDestroy() {
  // There is no veil if OnStart never ran, and it may also have gone before this component.
  if (veil_) veil_->Object().Destroy();
}

void FlashWhite::OnStart() {
  for (Drawable* drawable : Object().FindAllInTree<Drawable>()) drawables_.push_back(drawable);
}

void FlashWhite::OnUpdate() {
  // With a stay of 0.3 s and steps of 0.25 s, the first step turns the tree red and the second, at
  // 0.5 s, removes the component.
  const bool isFirstStep = runningTime_ == 0;
  runningTime_ += Clock::DeltaTime();
  if (runningTime_ > stayTime) {
    Destroy();
  } else if (isFirstStep) {
    SetHint(kRed);
  }
}

// Runs however the component ends, so the red doesn't outlast it.
void FlashWhite::OnDestroy() { SetHint(kBlack); }

void FlashWhite::SetHint(const Color& color) const {
  for (const Handle<Drawable>& drawable : drawables_) {
    if (drawable) drawable->OwnMaterial().SetColor(Material::kHintColor, color);
  }
}

void GOVisible::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  // Leaves IsVisisble at its last value, whereas a missing camera or mesh makes it false.
  if (camera && camera->Object().Name() == "SceneCameraBg") return;
  const MeshView* view = Object().Find<MeshView>();
  IsVisisble = camera && view && Sees(*camera, *view);
}

void RegisterExtraComponents() {
  auto& registry = Runtime::Get<ComponentRegistry>();
  registry.Register<AsyncNetHelper>("Core.AsyncNetHelper");
  registry.Register<CameraFade>("Core.CameraFade");
  registry.Register<FlashWhite>("Core.FlashWhite");
  registry.Register<GOVisible>("Core.GOVisible");
}

}  // namespace sweetspot
