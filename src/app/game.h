#pragma once

#include "scriptbridge/tolvane_game.h"

namespace sweetspot {

// The root behaviour: it starts the game once every module is ready, and tells the bus when the
// application pauses or quits.
class Game final : public TolvaneGame {
 public:
  Routine OnBeforeInit() override { return {}; }
  Routine OnGameStart() override;

 private:
  AppEngine::Modules CreateModules() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace sweetspot
