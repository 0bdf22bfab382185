#pragma once

#include <optional>

#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"
#include "ui/shop/skin_catalog.h"

// The panels that answer a lost level or car stage. They report the player's choice over the bus.
namespace sweetspot {

// The lives have run out: go on after a video, or give up.
class PanelContinue final : public AbsPopupPanel<UI_PanelContinue> {
 public:
  PanelContinue();
};

// A panel that offers a skin the player does not own, on loan for a video.
template <class TUI>
class PanelWithLoan : public AbsPopupPanel<TUI> {
 public:
  void OnPopdown() override;

 protected:
  using AbsPopupPanel<TUI>::AbsPopupPanel;

  // Draws `offer_` and names it. With nothing left to lend, the video button is disabled.
  void DrawOffer(SkinKind kind);

  std::optional<Skin> offer_;
  Subscription preview_;
};

// The level is lost: try again, with a lent role too, or leave.
class PanelBattleLose final : public PanelWithLoan<UI_PanelLose> {
 public:
  PanelBattleLose();

  void OnPopup(const std::any& param) override;

 private:
  void ShowLevelStrip();
};

// The car is still standing: skip it, or try again with a lent bat.
class PanelFailedCar final : public PanelWithLoan<UI_PanelFailedCar> {
 public:
  PanelFailedCar();

  void OnPopup(const std::any& param) override;
};

}  // namespace sweetspot
