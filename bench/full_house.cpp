/*
 * Brings a game to a pitch at level 99 and, on request, on to the win. The level is set after the
 * driver is built and before any play.
 */
#include "full_house.h"

#include "canvas.h"
#include "game/player/proxy_player.h"
#include "platform/device/folders.h"

namespace sweetspot {
namespace {

constexpr int kPatience = 10 * 60 * Clock::kStepsPerSecond;

}  // namespace

FullHouse::FullHouse()
    : driver({.dataFolder = dataFolder.Path(),
              .packageFolder = PackageBesideProgram(),
              .screen = kBenchScreen}) {
  ProxyPlayer::VOPlayer().level.Set(99);
  player.PlayUntil(
      "a pitch", [] { return Batter::FramesToSweetSpot().has_value(); }, kPatience);
}

void FullHouse::PlayUntilTheCheer() {
  player.PlayUntil(
      "the win", [] { return Driver::IsIn(TypeStateBattle::Win); }, kPatience);
  // The win state has only just begun here; the cheer needs these further steps.
  driver.Step(40);
}

}  // namespace sweetspot
