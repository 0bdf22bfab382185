/*
 * Plays whole careers level by level. Both runs rest on PlayLevel, which lets the player act until
 * a win is announced and counts, through subscriptions, the lives and cars lost on the way.
 * Campaign demands a faultless career from one player with no timing error, then restarts the game
 * to see that the save has kept the level. Difficulty gives several mistiming players a game each
 * and sums their losses into bands of ten levels.
 */
#include <fmt/core.h>

#include <vector>

#include "framework/bus/msg_center.h"
#include "framework/util/varnel_tool.h"
#include "game/battle/vo_battle_state.h"
#include "game/player/proxy_player.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "playtest/referee.h"
#include "playtest/runs.h"
#include "settings/global_tables.h"

namespace sweetspot::Runs {
namespace {

constexpr int kLastLevel = 99;
// Counted in steps of the game, so a slow machine does not run out of time sooner.
constexpr int kFramesForALevel = 10 * 60 * Clock::kStepsPerSecond;

struct LevelScore {
  int livesLost = 0;
  int carsFailed = 0;
};

// Plays from wherever it is until the next win.
LevelScore PlayLevel(Driver& driver, Player& player) {
  LevelScore score;
  bool won = false;
  int lives = 0;
  // The handlers below capture score, won and lives by reference; declared after them, this is
  // destroyed before them.
  Disposables watching;
  MsgCenter::AAsNoParamObervable(TypeMsgIds::SCENE_EFFECT_CHEER, &score)
      .Subscribe([&] { won = true; })
      .DisposeTo(watching);
  MsgCenter::AAsNoParamObervable(TypeMsgIds::BATTLE_UI_CAR_FAILED_SKIP, &score)
      .Subscribe([&] { ++score.carsFailed; })
      .DisposeTo(watching);
  driver.stepped
      .Listen([&] {
        const int now = Driver::InBattle() ? Driver::Battle().life.Value() : 0;
        // Counts a drop between two steps in battle: 3 then 2 adds one, while the first reading
        // never counts because lives starts at 0. Outside battle the exchange is skipped, so lives
        // keeps the last value seen there.
        score.livesLost += Driver::InBattle() && now < std::exchange(lives, now);
      })
      .DisposeTo(watching);
  player.PlayUntil(
      "the level's end", [&] { return won; }, kFramesForALevel);
  return score;
}

// The only way to the lobby is to lose.
void VisitLobby(Player& player) {
  // Both are needed: missing every ball uses up the lives, and declining to continue then picks
  // the way to the lobby. They are set back before the errands.
  player.batter.swings = player.continues = false;
  player.PlayUntil("the lobby", Driver::InLobby, kFramesForALevel);
  player.batter.swings = player.continues = true;
  player.RunErrands();
}

}  // namespace

CampaignFigures Campaign(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  Driver driver(options);
  Referee referee(driver);
  Player player(driver, options.seed);
  player.batter.hitsEvilBalls = true;

  CampaignFigures figures;
  fmt::print("level   gold  energy  roles  bats  balls  objects  heap KiB\n");
  for (int level = 1; level <= kLastLevel + 2; ++level) {
    const LevelScore score = PlayLevel(driver, player);
    if (score.livesLost > 0 || score.carsFailed > 0) {
      throw std::runtime_error(fmt::format("A perfect player has failed in level {0}", level));
    }
    // Lets through 9, 19 and so on to 99, which makes ten rows; the two rounds after 99 add none.
    if (level % 10 != 9) continue;
    const VOPlayer& record = ProxyPlayer::VOPlayer();
    const CampaignRow& row = figures.rows.emplace_back(
        level, static_cast<int>(Scene::Current().ObjectCount()), VarnelTool::MemoryInUse());
    fmt::print("{0:5} {1:6} {2:7} {3:6} {4:5} {5:6} {6:8} {7:9}\n", level, record.gold.Value(),
               record.energy.Value(), record.roleCfgIdS.Count(), record.batCfgIdS.Count(),
               record.ballCfgIdS.Count(), row.objects, row.heapBytes / 1024);
    VisitLobby(player);
  }

  // Both times are read before the restart, so reloading does not count in the ratio.
  const Seconds played(Clock::UnscaledTime());
  const Seconds taken = std::chrono::steady_clock::now() - started;
  driver.Restart();
  driver.WaitForLobby();
  referee.Check();
  if (ProxyPlayer::VOPlayer().level.Value() != kLastLevel)
    throw std::runtime_error("The level is lost");
  figures.timesRealTime = played / taken;
  fmt::print("{0:.0f} minutes of play in {1:.1f} s: {2:.0f} times real time\n", played.count() / 60,
             taken.count(), figures.timesRealTime);
  return figures;
}

void Difficulty(const Options& options, Seconds timingError, int players) {
  struct Band {
    int levels = 0;
    int livesLost = 0;
    int cleared = 0;
  };
  std::vector<Band> bands(10);
  for (int i = 0; i < players; ++i) {
    Options own = options;
    // A seed and a data folder of its own keep each player from repeating another's game or going
    // on from its save.
    own.seed += i;
    own.dataFolder += fmt::format("/player-{0}", i);
    Driver driver(own);
    // Not called below: its constructor subscribes to the driver, and it throws out of the steps
    // that the player takes.
    const Referee referee(driver);
    Player player(driver, own.seed);
    player.batter.timingError = timingError;
    for (int level = 1; level <= kLastLevel; ++level) {
      const LevelScore score = PlayLevel(driver, player);
      // Levels 1 to 10 fall in band 0 and 11 to 20 in band 1; the last band has nine, 91 to 99.
      Band& band = bands[(level - 1) / 10];
      ++band.levels;
      band.livesLost += score.livesLost;
      // The player goes on after a defeat, so a level can cost more lives than one try has. With a
      // health of 3, two lives lost still count as cleared and three do not.
      band.cleared += score.livesLost < GlobalRemoteSetting::PLAYER_HEALTH_();
    }
    // The run takes minutes; standard output keeps the table alone.
    fmt::print(stderr, "player {0} of {1} has played level {2}\n", i + 1, players, kLastLevel);
  }
  fmt::print("levels   lives lost a level   cleared on three lives\n");
  for (int first = 1; const Band& band : bands) {
    fmt::print("{0:2} - {1:2} {2:19.2f} {3:22.1f} %\n", first, std::min(first + 9, kLastLevel),
               1.0 * band.livesLost / band.levels, 100.0 * band.cleared / band.levels);
    first += 10;
  }
}

}  // namespace sweetspot::Runs
