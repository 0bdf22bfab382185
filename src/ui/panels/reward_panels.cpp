/*
 * Holds the offered gold from OnPopup until OnPopdown pays it, so the gold is credited however the
 * panel is closed. Both buttons end in CloseWith, which sends the message of the choice, if there
 * is one, and asks for the top panel to be closed.
 */
#include "ui/panels/reward_panels.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/core/math.h"
#include "ui/panels/reward_video.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

PanelReward::PanelReward(MsgId doubled, MsgId taken) : AbsPopupPanel({.isFullScreen = false}) {
  EarnedVideos(*ui_->b_btn_ads)
      .Pipe(LogW::Traced("On Btn Ads Click"))
      .Subscribe([this, doubled] {
        // This must come before the closing, since OnPopdown pays whatever gold_ holds by then.
        gold_ = SaturatedProduct(gold_, 2);
        CloseWith(doubled);
      })
      .DisposeTo(*this);
  OnClickAsObservable(*ui_->b_btn_get)
      .Throttle(1s)
      .Pipe(LogW::Traced("On Btn GET Click"))
      .Subscribe([this, taken] { CloseWith(taken); })
      .DisposeTo(*this);
}

void PanelReward::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  // The parameter must hold exactly an int; another type makes any_cast throw.
  gold_ = std::any_cast<int>(param);
  ui_->b_txt_count->SetText(std::to_string(gold_));
}

void PanelReward::OnPopdown() {
  AbsPopup::OnPopdown();
  // An offer of zero closes without a payment or a hint.
  if (gold_ == 0) return;
  ProxyPlayer::VOPlayer().gold.Add(gold_);
  GlobalHelper::Hint(fmt::format("+ {0} gold", gold_));
}

void PanelReward::CloseWith(MsgId choice) {
  if (!choice.empty()) MsgCenter::N(choice);
  OnBtnClose();
}

PanelRewardCar::PanelRewardCar()
    : PanelReward(TypeMsgIds::BATTLE_UI_CAR_REWARD_ADS, TypeMsgIds::BATTLE_UI_CAR_REWARD_GET) {}

}  // namespace sweetspot
