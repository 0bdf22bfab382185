#pragma once

#include "framework/bo_state.h"
#include "framework/engine/app_engine.h"

namespace sweetspot {

// Login and Update have no state.
enum class TypeStateGame { Init, Load, Login, Lobby, Battle, Update };

// The game's states: Init, then Load, then Lobby and Battle in turn. GAME_START sets them going.
class GameManager final : public SingletonBOState<GameManager, TypeStateGame>,
                          public IModuleInitable {
 public:
  Routine Init() override;
  std::string_view FullTypeName() const override { return "GameManager"; }

  // As in any state machine, but the entry is logged before it runs.
  void SwitchState(TypeStateGame type, const std::any& param = {});

  // The music that a game state started last, or -1.
  int LastBgAudioIndex = -1;

 private:
  void OnGameStart(std::string_view param);
};

}  // namespace sweetspot
