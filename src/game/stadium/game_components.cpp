/*
 * Enters the stadium's component classes in the runtime's registry. The strings are the keys that
 * templates use, so renaming one here breaks the templates that carry it.
 */
#include "game/stadium/game_components.h"

#include "game/stadium/auto_rotate.h"
#include "game/stadium/scene_config.h"
#include "game/stadium/uv_scroller.h"
#include "game/stadium/weapon_trail.h"
#include "platform/core/runtime.h"
#include "platform/scene/assets/component_registry.h"

namespace sweetspot {

void RegisterGameComponents() {
  auto& registry = Runtime::Get<ComponentRegistry>();
  registry.Register<AutoRotate>("AutoRotate");
  registry.Register<SceneConfig>("SceneConfig");
  registry.Register<SM_UVScroller>("SM_UVScroller");
  registry.Register<WeaponTrail>("WeaponTrail");
}

}  // namespace sweetspot
