/*
 * Passes the application's start, pause and quit on as bus messages.
 */
#include "app/game.h"

#include "app/game_manager.h"
#include "framework/bus/msg_center.h"

namespace sweetspot {

Routine Game::OnGameStart() {
  co_await NextFrame();
  MsgCenter::N(TypeMsgIds::GAME_START, "try game start!");
}

AppEngine::Modules Game::CreateModules() {
  AppEngine::Modules modules = TolvaneGame::CreateModules();
  // GameManager subscribes to GAME_START in its Init, so it must be a module for the game to
  // start.
  modules.push_back(&GameManager::Inst());
  return modules;
}

void Game::OnPause(bool paused) { MsgCenter::N(TypeMsgIds::GAME_PAUSE, paused); }

void Game::OnQuit() { MsgCenter::N(TypeMsgIds::GAME_STOP); }

}  // namespace sweetspot
