/*
 * Handles the three ends of a card game: a paid extra card, a final stop, or a role won. Except
 * after an earned video, which closes just the fail panel and returns to the cards, the buttons
 * close all panels. PanelUnlock needs its role id as the popup parameter, and keeps it for the
 * equip button.
 */
#include "ui/panels/card_result_panels.h"

#include <fmt/core.h>

#include "framework/bus/type_msg_ids.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/stadium/props.h"
#include "settings/tables.h"
#include "ui/panels/panel_card.h"
#include "ui/panels/reward_video.h"
#include "ui/shop/previews.h"

namespace sweetspot {

PanelCardFail::PanelCardFail() : AbsPopupPanel({.isFullScreen = false}) {
  ui_->b_btn_ads->clicked.Listen([this] { ui_->b_btn_skip->SetEnabled(false); }).DisposeTo(*this);
  VideoAnswers(*ui_->b_btn_ads, TypeMsgIds::DOT_TRAIL_CARD)
      .Subscribe([this](bool earned) {
        // Both buttons come back whatever the answer, so a video that was not earned leaves the
        // player free to try again or skip.
        ui_->b_btn_ads->SetEnabled(true);
        ui_->b_btn_skip->SetEnabled(true);
        if (!earned) return;
        // Adds exactly the price of one card, which pays for the next tap in the game beneath.
        ProxyPlayer::VOPlayer().energy.Add(PanelCard::kCardPrice);
        OnBtnClose();
      })
      .DisposeTo(*this);
  ui_->b_btn_skip->clicked.Listen(GlobalHelper::CloseAllPanel).DisposeTo(*this);
}

PanelCardStop::PanelCardStop() : AbsPopupPanel({.isFullScreen = false}) {
  ui_->b_btn_skip->clicked.Listen(GlobalHelper::CloseAllPanel).DisposeTo(*this);
}

PanelUnlock::PanelUnlock() : AbsPopupPanel({.isFullScreen = false}) {
  const auto equip = [this] {
    ProxyPlayer::VOPlayer().roleCfgId.Set(cfgRoleId_);
    GlobalHelper::CloseAllPanel();
  };
  ui_->b_btn_equipt->clicked.Listen(equip).DisposeTo(*this);
  ui_->b_btn_close->clicked.Listen(GlobalHelper::CloseAllPanel).DisposeTo(*this);
}

void PanelUnlock::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  // The parameter must hold an int; anything else, or nothing, makes any_cast throw.
  cfgRoleId_ = std::any_cast<int>(param);
  const RoleSetting& role = *RoleSettings::Get(cfgRoleId_);
  Previews::ShowRole(Props::Spawn(role.ab), role, *ui_->b_gra_wrap);
  ui_->b_txt_title->SetText(role.name);
  ui_->b_txt_count->SetText(fmt::format("{0}/{1}", role.id, RoleSettings::GetInstance().Count()));
}

}  // namespace sweetspot
