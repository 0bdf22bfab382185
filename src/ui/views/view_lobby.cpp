/*
 * Shows the player's gold and level, opens panels and starts a battle on a tap. Buttons and the
 * tap count only on the idle page, which is set when the camera has zoomed in. A tap switches to
 * the starting page, which shuts them all off, and the battle begins once the logo, the camera and
 * the batter are done.
 */
#include "ui/views/view_lobby.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/role/type_role_animation.h"
#include "settings/tables.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

using namespace TypeMsgIds;

ViewLobby::ViewLobby() {
  CreateUI();
  BindPlayer();
  InitButtons();
  InitTapToStart();

  // The logo starts out of sight, where a battle leaves it.
  ui_->b_com_logo->b_t_hideui->Play();
  ui_->b_com_logo->b_t_hideui->JumpToEnd();
}

void ViewLobby::Show() {
  AbsView::Show();
  // Kept in a member apart from the view's other subscriptions, so that a tap can end it on its
  // own.
  restoring_ = MsgCenter::GAsObservable(SCENE_CAM_ZOOM_IN)
                   .Pipe(LogW::Traced("Restore Lobby Camera"))
                   .Subscribe([this] {
                     ui_->b_c_state->SetPage(kIdle);
                     // The transition hides the logo, so playing it in reverse brings the logo in.
                     UIToolkitExtends::PlayOnceReverse(*ui_->b_com_logo->b_t_hideui);
                   });
}

void ViewLobby::BindPlayer() {
  const VOPlayer& player = ProxyPlayer::VOPlayer();
  SubscribeToText(player.gold, *ui_->b_txt_share).DisposeTo(*this);
  SubscribeToText(player.level, *ui_->b_txt_level).DisposeTo(*this);
  // The group of buttons appears from level 2 on.
  SubscribeToVisible(player.level.Select([](int level) { return level > 1; }), *ui_->b_grp_btns)
      .DisposeTo(*this);

  // Cards need full energy and at least one role that the player does not have yet. The roles are
  // counted at each change of the energy.
  const Stream<bool> canPlayCards = player.energy.Select([&player](int energy) {
    return energy >= VOPlayer::kMaxEnergy &&
           player.roleCfgIdS.Count() < RoleAvatarSettings::GetInstance().Count();
  });
  SubscribeToVisible(canPlayCards, *ui_->b_btn_card).DisposeTo(*this);
}

void ViewLobby::InitButtons() {
  const auto open = [this](const Stream<>& clicks, TypePanel panel, std::string traceName) {
    clicks.Pipe(LogW::Traced(std::move(traceName)))
        .Subscribe([panel] { GlobalHelper::OpenPanel(panel); })
        .DisposeTo(*this);
  };
  open(ClicksWhileIdle(*ui_->b_btn_skin), TypePanel::PanelAwatarBig, "Open Avatar panel");
  open(ClicksWhileIdle(*ui_->b_btn_rank), TypePanel::PanelRank, "Open Rank Panel");
  open(ClicksWhileIdle(*ui_->b_btn_lottary), TypePanel::PanelLottery, "Open Lottery Panel");
  open(ClicksWhileIdle(*ui_->b_btn_setting), TypePanel::PanelSettings, "Open Setting Panel");
  open(ClicksWhileIdle(*ui_->b_btn_card), TypePanel::PanelCard, "Open Card Panel");
}

void ViewLobby::InitTapToStart() {
  ClicksWhileIdle(*ui_->b_com_touch)
      .SelectMany([this] {
        // A tap in the lobby's first half second must not be undone by the end of that camera move.
        restoring_.Dispose();
        // Leaves the idle page at once, so a second tap is filtered out and cannot start the
        // sequence again.
        ui_->b_c_state->SetPage(kStarting);
        const Stream<> logoGone = PlayOnceAsObservable(*ui_->b_com_logo->b_t_hideui);
        const Stream<> cameraMoved = MsgCenter::GAsObservable(SCENE_CAM_ZOOM_OUT_0);
        const Stream<> batterReady = MsgCenter::GAsObservable(
            ROLE_PLAY_ANIM_OBSERVABLE, TypeRoleAnimation::IDLE_INTRO_TO_BATTLE, 1);
        // Waits for all three, so the slowest of them decides when the battle starts.
        return Streams::WhenAll(logoGone, cameraMoved, batterReady);
      })
      .DelayFrames(1)
      .Subscribe([] { MsgCenter::N(UI_GAME_STATE_SWTICH_TO_BATTLE); })
      .DisposeTo(*this);
}

Stream<> ViewLobby::ClicksWhileIdle(Widget& widget) {
  // The page is checked at each click, not when the stream is made, so one subscription serves
  // every visit to the lobby.
  return OnClickAsObservable(widget).Where([this] { return ui_->b_c_state->Page() == kIdle; });
}

}  // namespace sweetspot
