/*
 * Turns its object by a fixed angle on each update, with template values replacing the defaults
 * where given.
 */
#include "game/stadium/auto_rotate.h"

#include "platform/scene/assets/component_registry.h"

namespace sweetspot {

AutoRotate::AutoRotate(const ComponentSetup& setup) {
  speed = setup.properties["speed"].FloatOr(speed);
  dir = setup.properties["dir"].Vec4Or({dir, 0});
}

void AutoRotate::OnUpdate() { Object().Rotate(dir, speed); }

}  // namespace sweetspot
