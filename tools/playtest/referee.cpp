/*
 * Turns a bad state of the game into an exception out of the driver's step. Log lines are only
 * noted when they come; the record and the note are examined after each step, and the save at
 * every 300th frame.
 */
#include "playtest/referee.h"

#include <fmt/core.h>

#include "game/player/proxy_player.h"
#include "game/player/save_format.h"
#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

void Require(bool holds, std::string_view foul) {
  if (!holds) throw std::runtime_error(fmt::format("At step {0}: {1}", Clock::Frame(), foul));
}

}  // namespace

Referee::Referee(Driver& driver)
    : log_(EngineLog::Listen([this](LogChannel channel, std::string_view text) {
        // The log may be written from another thread, hence the lock. Only the first error is
        // kept.
        const std::scoped_lock lock(mutex_);
        if (channel >= LogChannel::Error && loggedError_.empty()) loggedError_ = text;
      })),
      steps_(driver.stepped.Listen([this] { Clock::Frame() % 300 == 0 ? Check() : AfterStep(); })) {
}

void Referee::Check() {
  AfterStep();
  // The decoded record is dropped; what counts is that decoding does not throw.
  if (ProxyPlayer::HasLocalPlayer()) SaveFormat::Decode(Files::Read(ProxyPlayer::SaveFilePath()));
}

void Referee::AfterStep() {
  // There may be no player record yet.
  if (const ProxyPlayer* proxy = Runtime::Find<ProxyPlayer>()) {
    Require(proxy->VOPlayer().gold.Value() >= 0, "the gold is negative");
    Require(proxy->VOPlayer().energy.Value() <= VOPlayer::kMaxEnergy,
            "the energy is above its cap");
  }
  const std::scoped_lock lock(mutex_);
  Require(loggedError_.empty(), loggedError_);
}

}  // namespace sweetspot
