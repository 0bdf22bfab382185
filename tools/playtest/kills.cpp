/*
 * Tests that a save survives sudden death. Each round forks a child that plays on the shared data
 * folder, kills it after a random moment, and then decodes the save in the parent. Level and
 * battle count must not fall from one round to the next.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "game/player/proxy_player.h"
#include "game/player/save_format.h"
#include "platform/io/files.h"
#include "playtest/player.h"
#include "playtest/referee.h"
#include "playtest/runs.h"

namespace sweetspot::Runs {
namespace {

// What only ever grows.
struct Progress {
  int level = 0;
  int battles = 0;
};

[[noreturn]] void PlayForEver(const Options& options) {
  try {
    Driver driver(options);
    const Referee referee(driver);
    Player player(driver, options.seed);
    while (true) player.Act();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{0}\n", failure.what());
  }
  // Ends the child without unwinding the stack or flushing the output buffers that it has copied
  // from the parent.
  std::_Exit(EXIT_FAILURE);
}

void PlayAndKill(const Options& options, Seconds lifetime) {
  const pid_t game = fork();
  if (game < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (game == 0) PlayForEver(options);
  std::this_thread::sleep_for(lifetime);
  kill(game, SIGKILL);
  int status = 0;
  // Waiting reaps the child and makes sure that it is gone before the save is read.
  waitpid(game, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("The game has ended by itself");
  }
}

Progress ReadProgress(const std::string& saveFile) {
  // No file counts as no progress, which is fine before the first save; once there was progress,
  // it fails the comparison in Kills.
  if (!Files::Exists(saveFile)) return {};
  const VOPlayer saved = SaveFormat::Decode(Files::Read(saveFile));
  return {saved.level.Value(), saved.battleTimes.Value()};
}

}  // namespace

void Kills(const Options& options, int times) {
  const std::string saveFile = [&] {
    // This driver serves only to learn the path. It is gone before the first fork, so no child
    // inherits a running game.
    const Driver driver(options);
    return ProxyPlayer::SaveFilePath();
  }();
  Random random(options.seed);
  Options run = options;
  Progress before;
  int advances = 0;
  for (int i = 0; i < times; ++i, ++run.seed) {
    PlayAndKill(run, Seconds(random.Float(0.02f, 0.3f)));
    const Progress now = ReadProgress(saveFile);
    if (now.level < before.level || now.battles < before.battles) {
      throw std::runtime_error(fmt::format("After kill {0} the save is an older one", i + 1));
    }
    advances += now.level > before.level;
    before = now;
    // In the last level an older save would not show.
    if (now.level < 99) continue;
    // The file and the remembered progress go together, or the next young save would look like an
    // older one.
    std::filesystem::remove(saveFile);
    before = {};
  }
  fmt::print("{0} kills, {1} of them with a new level saved: no save was lost\n", times, advances);
}

}  // namespace sweetspot::Runs
