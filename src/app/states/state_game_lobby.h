#pragma once

#include "app/states/abs_state_game.h"
#include "ui/views/view_lobby.h"

namespace sweetspot {

// The stadium with the player's role, who dances now and then.
class StateGameLobby final : public AbsStateGame<ViewLobby> {
 public:
  StateGameLobby() : AbsStateGame(AudioIndex::AUDIO_BGM_LOBBY) {}

  void Enter(const std::any& param) override;
  void Exit() override;

 private:
  void InitOnlyOnce() override;
  void OnUISwitchToBattle() { SwitchState(TypeStateGame::Battle); }

  Subscription idleDanceDisposable_;
};

}  // namespace sweetspot
