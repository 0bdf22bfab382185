/*
 * Draws a rectangle, a rounded rectangle or an ellipse as one polygon, with an optional model on
 * top. Paint asks Outline for the points at the current magnification and uses the same points for
 * fill and outline. The model hangs under the widget's own node and is drawn last, while it is
 * active.
 */
#include "platform/widgets/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/scene_object.h"
#include "platform/widgets/painter.h"

namespace sweetspot {

void Shape::SetModel(SceneObject& model) {
  // Setting the model that is already held must not destroy it.
  if (model_.Get() != &model) ClearModel();
  model.SetParent(&Node());
  model.SetLocalPosition(Vec3(0));
  model_ = model;
}

void Shape::ClearModel() {
  if (model_) model_->Destroy();
  model_ = nullptr;
}

std::vector<Vec2> Shape::Outline(float pixelsPerUnit) const {
  const Vec2 half = Size() / 2.0f;
  // The radius is held to half the shorter side: 30 on a 100 by 40 shape becomes 20.
  const Vec2 radius = form_.ellipse ? half : Vec2(std::min({form_.cornerRadius, half.x, half.y}));
  // Enough to stay within a quarter of a pixel of the true curve.
  const int segments = std::ceil(1.2f * std::sqrt(std::max(radius.x, radius.y) * pixelsPerUnit));
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  constexpr float kSamePoint = 1e-3f;

  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = half + kCorners[corner] * (half - radius);
    for (int i = 0; i <= segments; ++i) {
      // A square corner has 0 segments and gives one point; max keeps the division valid.
      const float quarters = corner + static_cast<float>(i) / std::max(segments, 1);
      const float angle = quarters * std::numbers::pi_v<float> / 2;
      const Vec2 point = centre + radius * Vec2(std::cos(angle), std::sin(angle));
      // In an ellipse all four centres coincide, so each quarter starts where the last one ended.
      if (outline.empty() || glm::distance(point, outline.back()) > kSamePoint) {
        outline.push_back(point);
      }
    }
  }
  if (glm::distance(outline.front(), outline.back()) <= kSamePoint) outline.pop_back();
  return outline;
}

void Shape::Paint(const Painter& painter) const {
  if ((fill_.a > 0 || form_.outlineWidth > 0) && Size().x > 0 && Size().y > 0) {
    const std::vector<Vec2> outline = Outline(painter.toScreen.Magnification());
    if (fill_.a > 0) painter.FillOutline(outline, fill_);
    if (form_.outlineWidth > 0) {
      painter.StrokeOutline(outline, form_.outlineWidth, form_.outlineColor);
    }
  }
  if (model_ && model_->IsActiveInScene()) {
    // Cancels the widget's own scale, which the painter already carries.
    Placement unscaled = Placement::Turned(0, 1.0f / Scale());
    unscaled.origin = Size() / 2.0f;
    painter.Within(unscaled).DrawModel(*model_);
  }
}

}  // namespace sweetspot
