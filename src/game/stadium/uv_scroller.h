#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

class Material;
struct ComponentSetup;

// Scrolls the main texture of one of its object's materials, and so of everything that shares it.
// Template properties: "speedX", "speedY" and "targetMaterialSlot".
class SM_UVScroller final : public Component {
 public:
  SM_UVScroller() = default;
  explicit SM_UVScroller(const ComponentSetup& setup);

  // In textures a second.
  float speedX = 0;
  float speedY = 0.5f;
  // Which of the object's drawables; read when it wakes.
  int targetMaterialSlot = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::shared_ptr<Material> material_;
  Vec2 timeWent_{0};
};

}  // namespace sweetspot
