/*
 * Ties the player's two settings to their switches once, in the constructor, so the bindings last
 * over later openings of the kept panel.
 */
#include "ui/panels/panel_settings.h"

#include "game/player/proxy_player.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

PanelSettings::PanelSettings() : AbsPopupPanel({.isFullScreen = false}) {
  VOPlayer& player = ProxyPlayer::VOPlayer();
  SubscribeDoubleToSwitch(player.isSound, *ui_->b_btn_sound).DisposeTo(*this);
  SubscribeDoubleToSwitch(player.isViberivate, *ui_->b_btn_vibervate).DisposeTo(*this);
  SetBtnClose(*ui_->b_btn_close);
}

}  // namespace sweetspot
