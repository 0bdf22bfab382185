#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/host/options.h"
#include "platform/core/clock.h"

// Whole runs of the game, each by a new player. They report on standard output and throw when the
// game fails them.
namespace sweetspot::Runs {

// What a campaign saw of the game's size, at the ninth level of every ten.
struct CampaignRow {
  int level = 0;
  int objects = 0;
  std::int64_t heapBytes = 0;
};
struct CampaignFigures {
  std::vector<CampaignRow> rows;
  // Time played over time taken.
  double timesRealTime = 0;
};

// Through level 99 and past it, with a visit to the lobby every ten levels.
CampaignFigures Campaign(const Options& options);
// Taps, drags, resizes, pauses and restarts at random; now and then a player must be able to go on.
void Monkey(const Options& options, std::int64_t frames);
// Sends SIGKILL to a playing game, again and again: its save must load and never be an older one.
void Kills(const Options& options, int times);
// A table of how hard the levels are for players with that timing error.
void Difficulty(const Options& options, Seconds timingError, int players);
// Pictures of every screen and key moment, or of the first level alone.
void Shots(const Options& options, const std::string& folder, bool firstLevelOnly);

}  // namespace sweetspot::Runs
