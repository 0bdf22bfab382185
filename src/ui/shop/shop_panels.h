#pragma once

#include "framework/bus/msg_arg.h"
#include "game/type_panel.h"
#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"
#include "ui/shop/gear_shelf.h"

// The skin shops. Buying never equips.
namespace sweetspot {

// The shop of roles, with two buttons that show the current bat and ball and lead to their shops.
class PanelAwatarBig final : public AbsPopupPanel<UI_PanelAvatarBig> {
 public:
  PanelAwatarBig();

  void OnPopup(const std::any& param) override;

 private:
  void KeepRolesToScale();
  void InitGearButton(Button& button, Shape& holder, SkinKind kind, TypePanel shop, MsgId selected);

  SkinShelf roleList_;
};

// A shop of bats or balls over the shop of roles, which it tells of the player's choice.
template <class TUI>
class PanelGearShop : public AbsPopupPanel<TUI> {
 public:
  void OnPopup(const std::any& param) override;

 protected:
  PanelGearShop(SkinKind kind, MsgId selected);

 private:
  GearShelf<TUI> list_;
};

class PanelAwatarBigBat final : public PanelGearShop<UI_PanelAvatarBigBat> {
 public:
  PanelAwatarBigBat();
};

class PanelAwatarBigBall final : public PanelGearShop<UI_PanelAvatarBigBall> {
 public:
  PanelAwatarBigBall();
};

// All three shops on one panel.
class PanelAwatar final : public AbsPopupPanel<UI_PanelAvatar> {
 public:
  PanelAwatar();

  void OnPopup(const std::any& param) override;

 private:
  SkinShelf ballList_;
  SkinShelf roleList_;
  SkinShelf batList_;
};

}  // namespace sweetspot
