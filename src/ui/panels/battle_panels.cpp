/*
 * Turns the taps on the continue, lost-level and failed-car panels into bus messages and then
 * closes the panel. Streams are wired once in each constructor and live as long as the panel,
 * while the skin on offer is drawn anew at each OnPopup. The two panels with a loan share
 * DrawOffer and OnPopdown: the first sets offer_, which the video button later reads, and the
 * second drops the preview.
 */
#include "ui/panels/battle_panels.h"

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"
#include "ui/panels/reward_video.h"
#include "ui/shop/previews.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

using namespace TypeMsgIds;
using LogW::Traced;

PanelContinue::PanelContinue() : AbsPopupPanel({.isModal = false}, PopupEntrance::SlideUp) {
  // The message goes out in the pipe, before the merged subscription below closes the panel.
  const Stream<> accepted =
      EarnedVideos(*ui_->b_btn_ads, DOT_TRAIL_ROLE).Pipe(SendMsgOnly(BATTLE_UI_CONTINUE_YES));
  const Stream<> declined = OnClickAsObservable(*ui_->b_btn_no)
                                .Pipe(SendMsgOnly(BATTLE_UI_CONTINUE_NO))
                                .Pipe(Traced("btn no clicked"));
  Streams::Merge(accepted, declined).Subscribe([this] { OnBtnClose(); }).DisposeTo(*this);
}

template <class TUI>
void PanelWithLoan<TUI>::OnPopdown() {
  AbsPopup::OnPopdown();
  // Ends a load that is still running before the shape is cleared, or a late model would appear in
  // a closed panel.
  preview_.Dispose();
  this->ui_->b_img_wrap->ClearModel();
}

template <class TUI>
void PanelWithLoan<TUI>::DrawOffer(SkinKind kind) {
  // Empty when there is nothing to lend. The disabled button then keeps the video streams from
  // reaching offer_.value(), which would throw.
  offer_ = SkinCatalog::Of(kind).DrawUnowned();
  TUI& ui = *this->ui_;
  ui.b_btn_ads->SetEnabled(offer_.has_value());
  ui.b_img_wrap->SetVisible(offer_.has_value());
  ui.b_txt_skinname->SetVisible(offer_.has_value());
  if (offer_) ui.b_txt_skinname->SetText(offer_->name);
}

// The template's members are defined in this file, so another panel type that uses PanelWithLoan
// needs its own line here.
template class PanelWithLoan<UI_PanelLose>;
template class PanelWithLoan<UI_PanelFailedCar>;

PanelBattleLose::PanelBattleLose() : PanelWithLoan({}, PopupEntrance::SlideUp) {
  // Wires one button: its message is sent first, then the panel closes, and only then does the
  // optional next panel open.
  const auto onChoice = [this](Widget& button, MsgId choice, std::string traceName,
                               std::optional<TypePanel> thenOpen = {}) {
    OnClickAsObservable(button)
        .ThrottleFrames(30)
        .Pipe(SendMsgOnly(choice))
        .Pipe(Traced(std::move(traceName)))
        .Subscribe([this, thenOpen] {
          OnBtnClose();
          if (thenOpen) GlobalHelper::OpenPanel(*thenOpen);
        })
        .DisposeTo(*this);
  };
  onChoice(*ui_->b_btn_tryagain, BATTLE_UI_TRYAGAIN, "btn tryagain onclick");
  onChoice(*ui_->b_btn_main, BATTLE_UI_LOBBY, "btn main onclick");
  onChoice(*ui_->b_btn_skin, BATTLE_UI_LOBBY, "btn skin onclick", TypePanel::PanelAwatarBig);
  onChoice(*ui_->b_btn_rank, BATTLE_UI_LOBBY, "btn skin onclick", TypePanel::PanelRank);

  EarnedVideos(*ui_->b_btn_ads, DOT_TRAIL_ROLE)
      .Subscribe([this] {
        // The lent role is announced before the retry, so listeners know the role by the time the
        // level is asked for again.
        MsgCenter::N(ROLE_SKIN_ADS_CHANGE, offer_.value().cfg_id);
        MsgCenter::N(BATTLE_UI_TRYAGAIN);
        OnBtnClose();
      })
      .DisposeTo(*this);
}

void PanelBattleLose::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  ShowLevelStrip();
  DrawOffer(SkinKind::Role);
  if (!offer_) return;

  // The row is captured by reference and used when the model arrives, so it must outlive the load.
  // The id must exist in the table, since the result is dereferenced at once.
  const RoleSetting& role = *RoleSettings::Get(offer_->cfg_id);
  preview_ =
      Previews::Load(role.ab, role.id).Subscribe([this, &role](const Handle<SceneObject>& model) {
        Previews::ShowRole(*model, role, *ui_->b_img_wrap);
      });
}

// The current level between the two before it and the two after it.
void PanelBattleLose::ShowLevelStrip() {
  // At level 1 the labels count -1, 0, 1, 2, 3 and the first two are hidden. At the last of 20
  // levels they count 18 to 22 and the last two are hidden.
  int level = ProxyPlayer::VOPlayer().level.Value() - 2;
  for (const auto& label :
       {ui_->b_txt_lv0, ui_->b_txt_lv1, ui_->b_txt_lv2, ui_->b_txt_lv3, ui_->b_txt_lv4}) {
    label->SetVisible(level >= 1 && level <= SceneSettings::GetInstance().Count());
    // Counts on for hidden labels too, which keeps the current level in the middle.
    label->SetText(std::to_string(level++));
  }
}

PanelFailedCar::PanelFailedCar() : PanelWithLoan({.isFullScreen = false}) {
  // Looks up the lent bat and sends it as the selection before reporting the retry. AsUnit drops
  // the bat so that this stream can be merged with the skip stream.
  const Stream<> retried = EarnedVideos(*ui_->b_btn_ads, DOT_TRAIL_BAT)
                               .Select([this] { return BatSettings::Get(offer_.value().cfg_id); })
                               .Pipe(SendMsgSelect(BATTLE_UI_BAT_SELECTED))
                               .Pipe(SendMsgOnly(BATTLE_UI_CAR_FAILED_ADS))
                               .AsUnit();
  const Stream<> skipped = OnClickAsObservable(*ui_->b_btn_skip)
                               .Pipe(SendMsgOnly(BATTLE_UI_CAR_FAILED_SKIP))
                               .Pipe(Traced("panel fail skip"));
  Streams::Merge(retried, skipped).Subscribe([this] { OnBtnClose(); }).DisposeTo(*this);
}

void PanelFailedCar::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  DrawOffer(SkinKind::Bat);
  if (!offer_) return;

  const BatSetting& bat = *BatSettings::Get(offer_->cfg_id);
  // The title shows the bat's damage; its name is set by DrawOffer.
  ui_->b_txt_title->SetText(std::to_string(bat.dmg));
  preview_ = Previews::Load(bat.ab, bat.id).Subscribe([this](const Handle<SceneObject>& model) {
    Previews::ShowSpinning(*model, *ui_->b_img_wrap);
  });
}

}  // namespace sweetspot
