/*
 * Builds the game's states and switches between them. Init has to run before GAME_START is sent,
 * since it fills states_ and subscribes the handler that enters the first state.
 */
#include "app/game_manager.h"

#include "app/states/state_game_battle.h"
#include "app/states/state_game_init.h"
#include "app/states/state_game_load.h"
#include "app/states/state_game_lobby.h"
#include "framework/bus/msg_center.h"

namespace sweetspot {

Routine GameManager::Init() {
  LogW::Info("------------ init ModuleGame ----------------");
  states_[TypeStateGame::Init] = std::make_unique<StateGameInit>();
  states_[TypeStateGame::Load] = std::make_unique<StateGameLoad>();
  states_[TypeStateGame::Lobby] = std::make_unique<StateGameLobby>();
  states_[TypeStateGame::Battle] = std::make_unique<StateGameBattle>();
  // Subscribing comes last, so the handler finds the states in place.
  MsgCenter::A(TypeMsgIds::GAME_START, this, &GameManager::OnGameStart);
  co_return;
}

void GameManager::SwitchState(TypeStateGame type, const std::any& param) {
  // Logged between leaving and entering, so the line precedes whatever Enter itself logs.
  IState& next = Leave(type);
  LogEntry(next);
  next.Enter(param);
}

void GameManager::OnGameStart(std::string_view param) {
  LogW::Info("OnGameStart ... {0}", param);
  SwitchState(TypeStateGame::Init);
}

}  // namespace sweetspot
