/*
 * Wires the shop panels: shelves let the player look and buy, and each panel decides what
 * confirming does. The roles panel equips the centred role itself, and shows the current bat and
 * ball on buttons that open their shops. Such a shop only sends the chosen id over the bus; the
 * roles panel receives it and sets the player's current value, which in turn loads the new model
 * for the button. The shared panel equips from all three shelves at one click.
 */
#include "ui/shop/shop_panels.h"

#include "framework/bus/msg_center.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/widgets/ui_root.h"
#include "ui/shop/previews.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {
namespace {

Subscription ReportPurchases(const SkinShelf& shelf, MsgId dot) {
  return shelf.Purchases().Subscribe([dot](const Skin& skin) { MsgCenter::N(dot, skin.id); });
}

SkinShelf::Setup OnSharedPanel(SkinShelf::Setup setup) {
  setup.isUseContentScale = true;
  setup.disablesArrows = false;
  return setup;
}

// Both panels with roles name these widgets alike, so one template serves their two UI types.
template <class TUI>
SkinShelf::Setup RoleShelf(TUI& ui) {
  return {.kind = SkinKind::Role,
          .list = ui.b_lst_role,
          .left = ui.b_btn_left_role,
          .right = ui.b_btn_righ_role,
          .name = ui.b_txt_role,
          .buy = ui.b_btn_role,
          .count = ui.b_txt_role_count,
          .isUseContentScale = true};
}

}  // namespace

PanelAwatarBig::PanelAwatarBig()
    : AbsPopupPanel({.isHideWhenOverlay = false}, PopupEntrance::SlideUp),
      roleList_(RoleShelf(*ui_)) {
  SubscribeToText(ProxyPlayer::VOPlayer().gold, *ui_->b_txt_share).DisposeTo(*this);

  KeepRolesToScale();
  // A role that is not owned can be looked at but not confirmed.
  roleList_.Shown()
      .Subscribe([this] { ui_->b_btn_yes->SetEnabled(roleList_.OwnsCentered()); })
      .DisposeTo(*this);
  ReportPurchases(roleList_, TypeMsgIds::DOT_BUY_ROLE).DisposeTo(*this);
  ui_->b_btn_yes->clicked.Listen([this] { roleList_.EquipCentered(); }).DisposeTo(*this);
  SetBtnClose(*ui_->b_btn_yes);
  SetBtnClose(*ui_->b_btn_no);

  InitGearButton(*ui_->b_btn_bat, *ui_->b_btn_bat->b_img_wrap, SkinKind::Bat,
                 TypePanel::PanelAwatarBigBat, TypeMsgIds::AVATAR_UI_BAT_SELECTED);
  InitGearButton(*ui_->b_btn_ball, *ui_->b_btn_ball->b_img_wrap, SkinKind::Ball,
                 TypePanel::PanelAwatarBigBall, TypeMsgIds::AVATAR_UI_BALL_SELECTED);
}

void PanelAwatarBig::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  roleList_.ScrollToCurrent();
}

// The carousel multiplies by the content scale, which changes with the window.
void PanelAwatarBig::KeepRolesToScale() {
  ListAvatarWrapper& carousel = roleList_.Carousel();
  // A factor under 0.7 becomes 0. As it is 1 - distance / 400, models more than 120 units from the
  // centre vanish.
  carousel.SetScaleParams(0.7f, 0);
  // Just sets the scale at once, without waiting for a resize. At a content scale of 2 it is 50 /
  // 2 = 25, which the carousel doubles back to 50.
  Streams::Merge(Streams::Just(), Streams::From(UiRoot::Inst().resized))
      .Subscribe([&] { carousel.SetNormalScale(Previews::kScale / UiRoot::Inst().ContentScale()); })
      .DisposeTo(*this);
}

void PanelAwatarBig::InitGearButton(Button& button, Shape& holder, SkinKind kind, TypePanel shop,
                                    MsgId selected) {
  // The catalog is a temporary, but its field refers to the player's own value, so the reference
  // stays valid after this line and in the handlers below.
  ObservableValue<int>& current = SkinCatalog::Of(kind).current;
  current
      .SelectMany([kind](int id) {
        return Previews::Load(kind == SkinKind::Bat ? BatSettings::Get(id)->ab
                                                    : BallSettings::Get(id)->ab);
      })
      .Subscribe([holder = Handle(holder)](const Handle<SceneObject>& model) {
        Previews::ShowSpinning(*model, *holder);
      })
      .DisposeTo(*this);
  button.clicked.Listen([shop] { GlobalHelper::OpenPanel(shop, {}, true); }).DisposeTo(*this);
  // Setting the value also runs the stream above, so the button shows the new choice.
  MsgCenter::A(selected, this, [&current](int cfgId) { current.Set(cfgId); });
}

template <class TUI>
PanelGearShop<TUI>::PanelGearShop(SkinKind kind, MsgId selected)
    : AbsPopupPanel<TUI>({.isFullScreen = false}), list_(kind, *this->ui_) {
  TUI& ui = *this->ui_;
  list_.Purchases().Subscribe([] { GlobalHelper::Hint("Purchased~"); }).DisposeTo(*this);
  OnClickAsObservable(*ui.b_btn_start)
      .Subscribe([this, selected] { MsgCenter::N(selected, list_.Centered().cfg_id); })
      .DisposeTo(*this);
  this->SetBtnClose(*ui.b_btn_start);
  this->SetBtnClose(*ui.b_btn_close);
}

template <class TUI>
void PanelGearShop<TUI>::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  list_.ScrollToCurrent();
}

// The template's members are defined in this file alone, so both shops are instantiated here for
// code that sees just the header.
template class PanelGearShop<UI_PanelAvatarBigBat>;
template class PanelGearShop<UI_PanelAvatarBigBall>;

PanelAwatarBigBat::PanelAwatarBigBat()
    : PanelGearShop(SkinKind::Bat, TypeMsgIds::AVATAR_UI_BAT_SELECTED) {}

PanelAwatarBigBall::PanelAwatarBigBall()
    : PanelGearShop(SkinKind::Ball, TypeMsgIds::AVATAR_UI_BALL_SELECTED) {}

// The base class holds ui_, so it is ready when the shelves take their widgets from it.
PanelAwatar::PanelAwatar()
    : AbsPopupPanel({}, PopupEntrance::SlideUp),
      ballList_(OnSharedPanel({.kind = SkinKind::Ball,
                               .list = ui_->b_lst_ball,
                               .left = ui_->b_btn_left_ball,
                               .right = ui_->b_btn_righ_ball,
                               .name = ui_->b_txt_ball,
                               .buy = ui_->b_btn_ball,
                               .count = ui_->b_txt_ball_count,
                               .normalScale = 200,
                               .rolls = true})),
      roleList_(OnSharedPanel(RoleShelf(*ui_))),
      batList_(OnSharedPanel({.kind = SkinKind::Bat,
                              .list = ui_->b_lst_bat,
                              .left = ui_->b_btn_left_club,
                              .right = ui_->b_btn_righ_club,
                              .name = ui_->b_txt_bat,
                              .buy = ui_->b_btn_bat,
                              .count = ui_->b_txt_bat_count})) {
  SubscribeToText(ProxyPlayer::VOPlayer().gold, *ui_->b_txt_share).DisposeTo(*this);
  // Each kind reports under its own message, with the id of the skin bought.
  ReportPurchases(ballList_, TypeMsgIds::DOT_BUY_BALL).DisposeTo(*this);
  ReportPurchases(roleList_, TypeMsgIds::DOT_BUY_ROLE).DisposeTo(*this);
  ReportPurchases(batList_, TypeMsgIds::DOT_BUY_BAT).DisposeTo(*this);
  OnClickAsObservable(*ui_->b_btn_yes)
      .Subscribe([this] {
        for (SkinShelf* shelf : {&ballList_, &roleList_, &batList_}) shelf->EquipCentered();
      })
      .DisposeTo(*this);
  SetBtnClose(*ui_->b_btn_yes);
  SetBtnClose(*ui_->b_btn_no);
}

void PanelAwatar::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  for (SkinShelf* shelf : {&ballList_, &roleList_, &batList_}) shelf->ScrollToCurrent();
}

}  // namespace sweetspot
