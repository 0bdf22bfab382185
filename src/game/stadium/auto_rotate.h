#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

struct ComponentSetup;

// Spins its object. Template properties: "speed" and "dir".
class AutoRotate final : public Component {
 public:
  AutoRotate() = default;
  explicit AutoRotate(const ComponentSetup& setup);

  // In degrees a step, whatever the time scale.
  float speed = 1;
  // An axis of the object's own.
  Vec3 dir = kForward;

 private:
  void OnUpdate() override;
};

}  // namespace sweetspot
