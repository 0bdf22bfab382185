#pragma once

#include "app/states/abs_state_game.h"
#include "ui/views/view_battle.h"

namespace sweetspot {

// One battle, from the lobby's tap until the player asks for the lobby again.
class StateGameBattle final : public AbsStateGame<ViewBattle> {
 public:
  void Enter(const std::any& param) override;
  void Exit() override;

 private:
  void OnUISwitchToMain() { SwitchState(TypeStateGame::Lobby); }
};

}  // namespace sweetspot
