/*
 * Moves a material's texture offset by speed times elapsed time, on the material that OnWake has
 * picked.
 */
#include "game/stadium/uv_scroller.h"

#include "platform/core/clock.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/drawing/drawable.h"

namespace sweetspot {

SM_UVScroller::SM_UVScroller(const ComponentSetup& setup) {
  speedX = setup.properties["speedX"].FloatOr(speedX);
  speedY = setup.properties["speedY"].FloatOr(speedY);
  targetMaterialSlot = setup.properties["targetMaterialSlot"].IntOr(targetMaterialSlot);
}

void SM_UVScroller::OnWake() {
  int slot = 0;
  for (const auto& component : Object().Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    // The slot number advances on drawables alone: among a mesh, a script and a sprite, slot 1 is
    // the sprite. If no drawable has the wanted number, material_ stays null and OnUpdate does
    // nothing.
    if (drawable && slot++ == targetMaterialSlot) material_ = drawable->SharedMaterial();
  }
}

void SM_UVScroller::OnUpdate() {
  if (!material_) return;
  timeWent_ += static_cast<float>(Clock::DeltaTime()) * Vec2(speedX, speedY);
  material_->SetTextureOffset(Material::kMainTexture, timeWent_);
}

}  // namespace sweetspot
