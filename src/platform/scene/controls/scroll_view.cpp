/*
 * Scrolls by moving the content's local position within its overhang, and announces movement by
 * comparing positions late in the step, whoever caused it.
 */
#include "platform/scene/controls/scroll_view.h"

#include <utility>

#include "platform/scene/assets/component_registry.h"

namespace sweetspot {

Area::Area(const ComponentSetup& setup) : size(setup.properties["size"].Vec4Or(Vec4(0))) {}

bool Area::Contains(Vec2 point) const {
  return point.x >= 0 && point.x <= size.x && point.y <= 0 && point.y >= -size.y;
}

ScrollView::ScrollView(SceneObject& content) : content_(content) {}

ScrollView::ScrollView(const ComponentSetup& setup)
    : content_(setup.ObjectAt(setup.properties["content"])) {}

void ScrollView::ScrollBy(Vec2 offset) {
  const Vec3 from = content_->LocalPosition();
  const Vec2 overhang = Overhang();
  // Content 300 high in a view 100 high overhangs by 200, so its y stays between 0 at the top and
  // 200 at the bottom; x runs from 0 down to minus the overhang.
  const Vec2 to = glm::clamp(Vec2(from) + offset, Vec2(-overhang.x, 0), Vec2(0, overhang.y));
  content_->SetLocalPosition({to, from.z});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec3 position = content_->LocalPosition();
  const Vec2 overhang = Overhang();
  // With that overhang of 200, a y of 50 gives 0.75. Without overhang the fixed values avoid
  // dividing by zero.
  return {overhang.x > 0 ? -position.x / overhang.x : 0,
          overhang.y > 0 ? 1 - position.y / overhang.y : 1};
}

void ScrollView::OnLateUpdate() {
  if (!content_) return;
  const Vec2 position = content_->LocalPosition();
  if (std::exchange(announced_, position) != position) valueChanged.Raise(NormalizedPosition());
}

Vec2 ScrollView::Overhang() const {
  return glm::max(content_->Get<Area>().size - Object().Get<Area>().size, Vec2(0));
}

}  // namespace sweetspot
