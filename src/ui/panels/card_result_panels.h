#pragma once

#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

// How a card game ends. Leaving one of these closes the game beneath it too.
namespace sweetspot {

// Three cards without a match. A video pays for a fourth.
class PanelCardFail final : public AbsPopupPanel<UI_PanelCardFail> {
 public:
  PanelCardFail();
};

// Four cards without a match.
class PanelCardStop final : public AbsPopupPanel<UI_PanelCardStop> {
 public:
  PanelCardStop();
};

// The role whose id is the parameter is won. The player may equip it, but does not come to own it.
class PanelUnlock final : public AbsPopupPanel<UI_PanelUnlock> {
 public:
  PanelUnlock();

  void OnPopup(const std::any& param) override;
  // Without a sound.
  void OnPopdown() override { ui_->b_gra_wrap->ClearModel(); }

 private:
  int cfgRoleId_ = 0;
};

}  // namespace sweetspot
