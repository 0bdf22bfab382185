#pragma once

#include "playtest/player.h"
#include "scratch/temp_folder.h"

namespace sweetspot {

// The real game in its last level, where every seat is taken, on a data folder of its own.
struct FullHouse {
  FullHouse();

  // To the moment when confetti flies and every spectator jumps.
  void PlayUntilTheCheer();

  TempFolder dataFolder;
  Driver driver;
  Player player{driver};
};

}  // namespace sweetspot
