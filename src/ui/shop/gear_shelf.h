#pragma once

#include "settings/tables.h"
#include "ui/shop/skin_shelf.h"
#include "ui/toolkit/ui_toolkit_extends.h"

namespace sweetspot {

// The shelf of the bat shop, the ball shop and the car stage, whose components name their children
// alike. An owned skin shows "b_btn_start" in place of its price, and a bat shows its damage.
template <class TUI>
class GearShelf : public SkinShelf {
 public:
  GearShelf(SkinKind kind, TUI& ui)
      : SkinShelf({.kind = kind,
                   .list = ui.b_lst_bat,
                   .left = ui.b_btn_left_club,
                   .right = ui.b_btn_righ_club,
                   .name = ui.b_txt_bat,
                   .buy = ui.b_btn_bat}),
        showing_(Shown().Subscribe([this, ui = Handle(ui)]([[maybe_unused]] const Skin& skin) {
          ui->b_btn_start->SetVisible(OwnsCentered());
          if constexpr (requires(TUI bats) { bats.b_txt_atk; }) {
            UIToolkitExtends::SetTextVar(*ui->b_txt_atk, BatSettings::Get(skin.cfg_id)->dmg);
          }
        })) {}

 private:
  Subscription showing_;
};

}  // namespace sweetspot
