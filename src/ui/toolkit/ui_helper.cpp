/*
 * Fits scene models and widgets to the UI: a model gets a UI material that keeps its own texture,
 * and a widget is shifted to suit the height of the root. AdoptScreen measures the root against
 * the design height, AdoptScreen2 against the widget's own height.
 */
#include "ui/toolkit/ui_helper.h"

#include "framework/debuger.h"
#include "game/game_params.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot::UIHelper {
namespace {

void MoveDown(Widget& widget, float distance) {
  widget.SetPosition(widget.Position() + Vec2(0, distance));
}

}  // namespace

void ChangeRoleUIShader(const SceneObject& model) {
  const auto shared = BuiltIn::Load<Material>("Shaders/RoleUI");
  Debuger::Assert(shared, "The material Shaders/RoleUI is missing");
  const Handle<Drawable> drawable = model.FindInTree<Drawable>();
  // The texture goes into a copy because the loaded material is shared; set there, it would reach
  // other models that use it.
  auto material = std::make_shared<Material>(*shared);
  material->SetTexture(Material::kMainTexture,
                       drawable->SharedMaterial()->TextureOf(Material::kMainTexture));
  drawable->SetMaterial(std::move(material));
}

void AdoptScreen(Widget& widget, int maxBottom) {
  const int half = static_cast<int>(UiRoot::Inst().Size().y - GameParams::UI_DESIGN_HEIGH) / 2;
  // With an excess of 200, half is 100. A maxBottom of 0 moves the widget by 100, and one of 60
  // moves it by 200 - 60 = 140, so 60 of the excess stay below.
  if (half > 0) MoveDown(widget, maxBottom != 0 && half > maxBottom ? 2 * half - maxBottom : half);
}

void AdoptScreen2(Widget& widget, int maxBottom) {
  const UiRoot& root = UiRoot::Inst();
  LogW::Warning("ScreenHeight: {0}  ScaleFactor:{1}", root.Size().y, root.ContentScale());
  const int half = static_cast<int>(root.Size().y - widget.Size().y) / 2;
  MoveDown(widget, maxBottom != 0 && half > maxBottom ? widget.Size().y - maxBottom : half);
}

}  // namespace sweetspot::UIHelper
