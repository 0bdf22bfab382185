/*
 * Turns device touches into scrolling. A touch that begins picks the view under it, later moves
 * are measured in that view's space and passed on as offsets, and the end lets go.
 */
#include "platform/scene/controls/touch_dispatcher.h"

#include <glm/matrix.hpp>

#include "platform/device/device.h"
#include "platform/scene/controls/scroll_view.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/scene.h"

namespace sweetspot {
namespace {

// The touch in the space of an object that faces the camera.
Vec2 PointOn(const SceneObject& object, const Touch& touch, const Camera& camera) {
  // Touches count from the top and the camera from the bottom: on a screen 960 high, 100 becomes
  // 860.
  const float fromBottom = Runtime::Get<Device>().Screen().height - touch.position.y;
  // The touch has no depth of its own, so it borrows that of the object's origin.
  const float distance = camera.WorldToScreen(object.Position()).z;
  const Vec3 point = camera.ScreenToWorld({touch.position.x, fromBottom, distance});
  return glm::inverse(object.WorldMatrix()) * Vec4(point, 1);
}

// Of several, the one that comes last in the scene.
ScrollView* ViewUnder(const Touch& touch, const Camera& camera) {
  ScrollView* found = nullptr;
  for (const SceneObject* root : Scene::Current().Roots()) {
    for (ScrollView* view : root->FindAllInTree<ScrollView>()) {
      const SceneObject& object = view->Object();
      if (view->IsRunning() && object.Get<Area>().Contains(PointOn(object, touch, camera))) {
        found = view;
      }
    }
  }
  return found;
}

}  // namespace

void TouchDispatcher::Dispatch(const Touch& touch) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  if (touch.phase == TouchPhase::Began) dragged_ = ViewUnder(touch, *camera);
  // A touch that began outside every view is ignored until the next one begins.
  if (!dragged_) return;

  const Vec2 point = PointOn(dragged_->Object(), touch, *camera);
  // The view's own object stays put while its content slides, so both points are in the same
  // space.
  if (touch.phase == TouchPhase::Moved) dragged_->ScrollBy(point - finger_);
  if (touch.phase == TouchPhase::Ended) dragged_ = nullptr;
  // Set when the touch begins too, which gives the first move its starting point.
  finger_ = point;
}

void TouchFeed::OnWake() {
  Runtime::Get<Device>()
      .touched
      .Listen([this](const Touch& touch) {
        if (IsRunning() || forceActive) Object().Get<TouchDispatcher>().Dispatch(touch);
      })
      .DisposeTo(*this);
}

}  // namespace sweetspot
