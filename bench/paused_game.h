#pragma once

#include "platform/core/clock.h"

namespace sweetspot {

// What a game in play costs while its window is minimised.
struct PausedCost {
  int pictures = 0;
  double processorSeconds = 0;
  double wallSeconds = 0;
};

// Pauses the last level's game as a minimised window does, and runs its loop on the wall clock.
PausedCost MeasurePausedGame(Seconds span);

}  // namespace sweetspot
