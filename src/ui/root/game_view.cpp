/*
 * Sets up the root for the UI's layers and turns its touch input off and on.
 */
#include "ui/root/game_view.h"

#include "game/game_params.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {

// The layers are there already, as member initializers run before this body.
GameView::GameView() {
  UiRoot::Inst().SetDesignSize({GameParams::UI_DESIGN_WIDTH, GameParams::UI_DESIGN_HEIGH});
}

void GameView::AddConnectingTip(Widget& widget) {
  widget.SetSize(layerConnectingTip_->Size());
  layerConnectingTip_->AddChild(widget);
}

void GameView::Lock() { UiRoot::Inst().SetTouchable(false); }

// Locks are not counted, so one call undoes several.
void GameView::Unlock() { UiRoot::Inst().SetTouchable(true); }

Container& GameView::AddLayer(std::string name) {
  auto& layer = Widget::Make<Container>();
  layer.SetName(std::move(name));
  layer.KeepRootSize();
  UiRoot::Inst().AddChild(layer);
  return layer;
}

}  // namespace sweetspot
