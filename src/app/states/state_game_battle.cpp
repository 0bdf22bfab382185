/*
 * Runs a battle between Enter and Exit: entry shows the view, counts the battle for the player and
 * resets the battle manager, and exit hides the view and clears the manager.
 */
#include "app/states/state_game_battle.h"

#include "framework/bus/msg_center.h"
#include "game/battle/battle_manager.h"
#include "game/player/proxy_player.h"

namespace sweetspot {

void StateGameBattle::Enter(const std::any& param) {
  AbsStateGame::Enter(param);
  ShowView();
  MsgCenter::A(TypeMsgIds::UI_GAME_STATE_SWTICH_TO_LOBBY, this, &StateGameBattle::OnUISwitchToMain);
  ProxyPlayer::VOPlayer().battleTimes.Add(1);
  MsgCenter::N(TypeMsgIds::DOT_FIGHT_START);
  BattleManager::Inst().Reset();
}

void StateGameBattle::Exit() {
  HideView();
  // Enter adds this handler at each entry, so each exit takes the same one off.
  MsgCenter::R(TypeMsgIds::UI_GAME_STATE_SWTICH_TO_LOBBY, this, &StateGameBattle::OnUISwitchToMain);
  BattleManager::Inst().Clear();
}

}  // namespace sweetspot
