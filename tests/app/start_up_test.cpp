
/*
 * Plays the game frame by frame and checks its start, its loading failures, the lobby and whole
 * replays. The StartUp tests step the fixture's game or wait on a condition, then read the views,
 * the message log and the player's record. The WholeRun tests build their own Driver, because they
 * need a chosen seed or an altered package.
 */
#include "app/game_manager.h"
#include "game/player/save_format.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "scriptbridge/lua_module.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;

using StartUp = GameTest;

TEST_F(StartUp, ModulesThenLoadingThenTheLobbyWithin150Steps) {
  messages.Watch<std::string>(GAME_START);
  for (const MsgId id : {DOT_GAME_FIRST_OPEN, DOT_GAME_OPEN, DOT_GAME_LOGIN, DOT_GAME_ROLE_LOGIN,
                         SPLASH_NATIVE_HIDE, ADS_INIT}) {
    messages.Watch(id);
  }
  game.Step();
  EXPECT_FALSE(LuaModule::Instance().IsInited());
  game.Step();
  EXPECT_TRUE(LuaModule::Instance().IsInited());
  game.Step();
  EXPECT_TRUE(GameManager::Inst().IsIn(TypeStateGame::Load));

  // The progress text has to be caught on the way, since the label is gone once the lobby is open.
  // Find comes first so that the text is read only when the label exists.
  game.WaitUntil("progress", [] {
    return Driver::Find("b_txt_load") &&
           Driver::TextOf("b_txt_load").starts_with("Loading:Common(");
  });
  game.WaitForLobby();
  EXPECT_LE(Clock::Frame(), 150);
  // One element means the message came exactly once, in the frame before the current one: with the
  // lobby reached at frame 120, the list would be 119.
  EXPECT_THAT(messages.Frames(ADS_INIT), ElementsAre(Clock::Frame() - 1));
  // The game hears of its start before this test does, and reports the opening from within.
  EXPECT_THAT(messages.Take(), ElementsAre("dot_game_first_open", "dot_game_open", "dot_game_login",
                                           "dot_game_role_login", "game_start try game start!",
                                           "splash_native_hide", "ads_init"));
  EXPECT_FALSE(game.Phone().Java().IsSplashShown());
  EXPECT_FALSE(Driver::Find("b_txt_load"));
}

TEST_F(StartUp, ProgressIsSavedOnQuitAndTheNextStartIsNoFirstOpen) {
  game.WaitForLobby();
  Record().gold.Set(777);
  game.Restart();
  // This log is made after the restart and before the wait, so it covers the loading of the second
  // start alone.
  MessageLog second;
  second.Watch(DOT_GAME_FIRST_OPEN);
  game.WaitForLobby();
  EXPECT_EQ(Driver::TextOf("b_txt_share"), "777");
  EXPECT_THAT(second.Take(), ElementsAre());
}

TEST_F(StartUp, MissingModelIsNamedOnTheLoadingViewAndTheLobbyStaysShutInFailure) {
  const std::function<void()> faults[] = {[] { Tune<BatSetting>(2).ab = "Lost/model"; },
                                          [] { Tune<RoleSetting>(1).ab = "Lost/model"; }};
  for (const auto& fault : faults) {
    fault();
    game.Step(300);
    EXPECT_EQ(Driver::TextOf("b_txt_load"), "Loading Error:Lost/model");
    EXPECT_FALSE(Driver::InLobby());
    // It stays there for the player to read, and the program is to end in failure.
    EXPECT_FALSE(game.Phone().IsQuitRequested());
    EXPECT_EQ(game.Phone().ExitCode(), EXIT_FAILURE);
    EXPECT_GT(errors.Take("model.prefab"), 0);
    game.Restart();
  }
}

TEST_F(StartUp, RoleDancesEveryTenSecondsInTheLobby) {
  game.WaitForLobby();
  const ClipPlayer& role = *Scene::Current().Find("_standpoint")->FindInTree<ClipPlayer>();
  for (const char* dance : {"dance_2", "dance_1"}) {
    // Ten seconds are 600 steps here: after 599 the role is still idle, and the next step starts
    // the dance. The second round counts from the start of "dance_2", which therefore has to be
    // over, with the role idle again, within 599 steps.
    game.Step(599);
    EXPECT_EQ(role.Playing(), "idle");
    game.Step();
    EXPECT_EQ(role.Playing(), dance);
  }
}

TEST_F(StartUp, EagerTapsInTheLobbyStartOneBattle) {
  messages.Watch(DOT_FIGHT_START);
  game.WaitForLobby();
  while (!Driver::InBattle() && Clock::Frame() < 400) player.batter.Swing();
  // The extra steps leave time for a second battle to show up, in the messages or in the count, if
  // the repeated taps had asked for one.
  game.Step(200);
  EXPECT_THAT(messages.Take(), ElementsAre("dot_fight_start"));
  EXPECT_EQ(Record().battleTimes.Value(), 1);
}

TEST(WholeRun, SameSeedAndTapsGiveTheSameGame) {
  // Each call gets its own data folder, so no save carries over between runs. The result pairs the
  // frame at which level 42 was reached with the encoded record, so a difference in either one
  // tells two runs apart.
  const auto play = [](std::uint64_t seed) {
    const LoggedErrors errors;
    const TempFolder folder;
    Driver game({.dataFolder = folder.Path(), .packageFolder = PackageFolder(), .seed = seed});
    ProxyPlayer::VOPlayer().level.Set(40);
    Player player(game);
    player.batter.timingError = 50ms;
    player.PlayUntil(
        "level 42", [] { return ProxyPlayer::VOPlayer().level.Value() == 42; }, 30'000);
    return std::pair(Clock::Frame(), SaveFormat::Encode(ProxyPlayer::VOPlayer()));
  };
  const auto first = play(5);
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

TEST(WholeRun, PackageWithoutALoadingScreenQuitsWithAFailure) {
  LoggedErrors errors;
  const TempFolder folder;
  // The file is removed from a copy, which leaves the package used by the other tests whole.
  CopyPackage(folder / "package");
  std::filesystem::remove(folder / "package/assets/Bundles/Android/fui/loading_fui.bytes.bytes");
  Driver game({.dataFolder = folder / "data", .packageFolder = folder / "package"});
  game.Step(20);
  EXPECT_TRUE(game.Phone().IsQuitRequested());
  EXPECT_NE(game.Phone().ExitCode(), 0);
  EXPECT_EQ(errors.Take("Loading Error:Loading"), 1);
  errors.Take("");
}

}  // namespace
}  // namespace sweetspot
