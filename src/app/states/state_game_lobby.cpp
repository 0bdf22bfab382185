/*
 * Puts the lobby on screen and keeps the role dancing until the state is left. Enter shows the
 * view, registers for the switch to battle and starts a timer that sends dance messages over the
 * bus; Exit undoes all three, so the two must stay in step. The managers behind the scene are
 * prepared in InitOnlyOnce.
 */
#include "app/states/state_game_lobby.h"

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/role/role_manager.h"
#include "game/role/type_role_animation.h"
#include "game/stadium/scenes_manager.h"
#include "ui/hints/hint_manager.h"

namespace sweetspot {

using namespace TypeMsgIds;

void StateGameLobby::Enter(const std::any& param) {
  AbsStateGame::Enter(param);
  ShowView();
  MsgCenter::A(UI_GAME_STATE_SWTICH_TO_BATTLE, this, &StateGameLobby::OnUISwitchToBattle);

  // Every ten seconds the two dances take turns, the second one first.
  idleDanceDisposable_ =
      Streams::Interval(10s)
          .Select([](int tick) { return TypeRoleAnimation::IDEL_DANCES[(tick + 1) % 2]; })
          .Pipe(SendMsgSelectManyCombine(ROLE_PLAY_ANIM_OBSERVABLE, 1))
          .Pipe(SendMsgOnly(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_INTRO))
          .Pipe(LogW::SubscribeToLog("Idle Dance:"));
  // The timer first fires after ten seconds, so the intro is sent once by hand.
  MsgCenter::N(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_INTRO);
}

void StateGameLobby::Exit() {
  HideView();
  MsgCenter::R(UI_GAME_STATE_SWTICH_TO_BATTLE, this, &StateGameLobby::OnUISwitchToBattle);
  idleDanceDisposable_.Dispose();
}

void StateGameLobby::InitOnlyOnce() {
  AbsStateGame::InitOnlyOnce();
  ScenesManager::Inst().PreInit();
  RoleManager::Inst().PreInit();
  HintManager::Inst().Init(ViewManager::Inst().HoldTipContainer());
}

}  // namespace sweetspot
