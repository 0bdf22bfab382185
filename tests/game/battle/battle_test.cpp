/*
 * Plays pitches, swings and whole levels through the running game, and checks the order of
 * messages, the number of steps and the player's record. StartLevel rewrites the level's table row
 * before the game is played up to the fight, then empties the message log. From there the helpers
 * wait for a chosen moment of the ball's flight and either swing or let the ball go by. The wait
 * has to come first, because a swing is judged by the frames left to the sweet spot. Taking from a
 * message log also empties it, so each expectation covers what happened since the last take.
 */
#include <limits>

#include "framework/log.h"
#include "game/battle/managers/battle_ball_manager.h"
#include "game/battle/managers/battle_guid_manager.h"
#include "game/battle/managers/battle_role_manager.h"
#include "game/player/save_format.h"
#include "platform/core/engine_log.h"
#include "platform/io/files.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;
using testing::IsEmpty;

class Fight : public GameTest {
 protected:
  // The defaults make a plain fight, and a target of 9 keeps a handful of hits from winning it. A
  // test names just the fields that it changes.
  struct Level {
    std::vector<int> balls = {kNormalBall};
    int target = 9;
    TypeBattleGuid guide = TypeBattleGuid::None;
    bool keepsLives = false;
    int number = 1;
  };

  // Plays from the start of the program to the first pitch.
  void StartLevel(const Level& level) {
    // A win leads on to the next level, so that row gets the same values. For level 99 the minimum
    // gives 99 again and the row is merely written twice.
    for (const int number : {level.number, std::min(level.number + 1, 99)}) {
      SceneSetting& row = Tune<SceneSetting>(number);
      row.curve_fire = {1};
      row.balls = level.balls;
      row.target = level.target;
      row.guild_type = static_cast<int>(level.guide);
      row.lock_hp = level.keepsLives;
      row.first_ball = row.tutor = 0;
    }
    Record().level.Set(level.number);
    PlayUntil(TypeStateBattle::Fight);
    messages.Watch<MsgArg>(BATTLE_BALL_FIRE);
    messages.Take();
  }

  // Waits for one frame more than asked and then takes the last step itself: for 5 it waits until
  // 6 are left and steps to 5. A swing made right after this call is judged with exactly that
  // number.
  void WaitForPitch(int framesBeforeTheSweetSpot) {
    game.WaitUntil("the ball",
                   [=] { return Batter::FramesToSweetSpot() == framesBeforeTheSweetSpot + 1; });
    game.Step();
  }

  void Hit(TypeBallHit how) {
    WaitForPitch(how == TypeBallHit::Critical ? 0 : 5);
    // The judgement is checked before the swing. A mismatch leaves this helper without swinging,
    // but the calling test runs on.
    ASSERT_EQ(BattleBallManager::Inst().CheckHitBallResult(), how);
    player.batter.Swing();
  }

  void LetBallPass() {
    // A log of its own keeps this wait from emptying the shared one, whose messages the tests read
    // afterwards.
    MessageLog ends;
    WaitForPitch(0);
    // Watching starts at the sweet spot, so the end of an earlier ball's route is not taken for
    // the end of this one.
    ends.Watch<MsgArg>(BATTLE_BALL_CURRNET_ROUTE_END);
    // Both conditions must hold in the same check, since Take has already removed the message when
    // the second one is tested.
    game.WaitUntil("the fence",
                   [&] { return !ends.Take().empty() && Batter::FramesToSweetSpot() != 0; });
  }

  int StepsToTheNextPitch() {
    // The count is taken first so that pitches already in the log do not end the wait. The
    // messages are there to count because StartLevel watches them.
    const std::size_t fired = messages.Frames(BATTLE_BALL_FIRE).size();
    return game.WaitUntil("a pitch",
                          [&] { return messages.Frames(BATTLE_BALL_FIRE).size() > fired; });
  }

  static int Lives() { return Battle().life.Value(); }
  static bool BallInFlight() { return Batter::FramesToSweetSpot() > 0; }
  static bool GuideShows() { return BattleGuidManager::Inst().IsShowing(); }
  static std::string ScreenText(std::string_view name) {
    return Scene::Current().Find(name)->Get<Text3D>().text;
  }
};

TEST_F(Fight, TapIsJudgedInItsOwnStepAndTheHandlersHearItInOrder) {
  StartLevel({});
  for (const MsgId id : {SCENE_EFFECT_HIT_CRITCAL, SCENE_CAMERA_SHAKE, SCENE_EFFECT_HIT_COMBO,
                         SCENE_EFFECT_HIT_NORMAL}) {
    messages.Watch(id);
  }
  // Watching with a type adds the payload to the logged text, as in "role_combo_change 1"; without
  // one just the name is logged.
  messages.Watch<int>(ROLE_COMBO_CHANGE);
  messages.Watch<float>(SCENE_SLOW_MOTION);

  Hit(TypeBallHit::Critical);
  EXPECT_THAT(messages.Take(), ElementsAre("scene_effect_hit_critcal", "scene_camera_shake",
                                           "scene_effect_hit_normal", "role_combo_change 1",
                                           "scene_slow_motion 0.01"));
  // The first hit takes the target of 9 down to 8.
  EXPECT_EQ(ScreenText("guanqia_zi"), "8");
  EXPECT_EQ(game.Phone().Vibrations(), 1);
  EXPECT_EQ(game.WaitUntil("full speed", [] { return Clock::TimeScale() == 1; }), 24);

  // With vibration switched off the count below stays at 1, left by the critical hit. The second
  // hit in a row also brings the combo effect, which the first did not.
  Record().isViberivate.Set(false);
  Hit(TypeBallHit::Normal);
  EXPECT_THAT(messages.Take(),
              ElementsAre("battle_ball_fire _", "scene_effect_hit_combo", "scene_effect_hit_normal",
                          "role_combo_change 2", "scene_slow_motion 0.07"));
  EXPECT_EQ(game.Phone().Vibrations(), 1);
}

TEST_F(Fight, EverySwingIsTracedWithItsJudgementAndEveryHitWithItsResult) {
  StartLevel({});
  std::vector<std::string> traces;
  const Subscription listening = EngineLog::Listen([&](LogChannel, std::string_view line) {
    for (const std::string_view trace : {"Check hit ball result:", "BalleHit result:"}) {
      if (const auto at = line.find(trace); at != line.npos) {
        // Cuts the trace out of the longer log line. Without a line break after it, find gives
        // npos and substr runs to the end of the text.
        traces.emplace_back(line.substr(at, line.find('\n', at) - at));
      }
    }
  });
  const auto swingWithTraces = [&] {
    // Traces pass at the Info level, which is set just for the swing, so the steps in between log
    // at Error.
    Log::SetLevel(LogLevel::Info);
    player.batter.Swing();
    Log::SetLevel(LogLevel::Error);
  };
  WaitForPitch(0);
  swingWithTraces();
  WaitForPitch(20);
  swingWithTraces();
  // The swing at the sweet spot leaves a judgement and a result. The one made 20 frames early is a
  // Loss and leaves no result line.
  EXPECT_THAT(traces, ElementsAre("Check hit ball result:Critical ",
                                  "BalleHit result:", "Check hit ball result:Loss "));
}

TEST_F(Fight, RoleSwingsBeforeTheEffectsStartAndTheRewardComesLast) {
  StartLevel({.balls = {kGoldBall}});
  const ClipPlayer& role = *Scene::Current().Find("_standpoint")->FindInTree<ClipPlayer>();
  const int gold = Record().gold.Value();
  std::string clipAtTheEffect;
  std::pair<int, int> vibrationsAndGoldAtTheSlowMotion;
  const Subscription effect =
      MsgCenter::AAsNoParamObervable(SCENE_EFFECT_HIT_NORMAL, this).Subscribe([&] {
        // The clip is read inside the handler, at the moment the effect is announced; read after
        // the swing, it could not show which came first.
        clipAtTheEffect = role.Playing();
      });
  const Subscription slowMotion =
      MsgCenter::AAsObservable<float>(SCENE_SLOW_MOTION, this).Subscribe([&] {
        vibrationsAndGoldAtTheSlowMotion = {game.Phone().Vibrations(), Record().gold.Value()};
      });
  Hit(TypeBallHit::Normal);
  EXPECT_EQ(clipAtTheEffect, "hit");
  // When the slow motion is announced the phone has vibrated once but the gold is unchanged. The
  // gold has grown by the next line with no step in between, so it is paid in the same swing.
  EXPECT_EQ(vibrationsAndGoldAtTheSlowMotion, std::pair(1, gold));
  EXPECT_GT(Record().gold.Value(), gold);
}

TEST_F(Fight, SwingThatMissesBlocksTheNextUntilItsClipEndsAndKeepsTheCombo) {
  StartLevel({});
  Hit(TypeBallHit::Normal);
  WaitForPitch(20);
  messages.Watch<int>(ROLE_COMBO_CHANGE);
  messages.Take();
  player.batter.Swing();
  WaitForPitch(0);
  player.batter.Swing();
  // The swing at the sweet spot would have made the combo 2. A value of 1 shows that it was
  // blocked and that the early swing did not reset the combo.
  EXPECT_THAT(messages.Take(), ElementsAre("role_combo_change 1"));
  // The blocked tap is counted as well: one hit, one early swing and one tap that swung nothing
  // make 3. The combo falls to 0 when the ball gets past and costs the life.
  EXPECT_EQ(Battle().hitTimes, 3);

  game.WaitUntil("the miss", [] { return Lives() == 2; });
  EXPECT_THAT(messages.Take(), ElementsAre("role_combo_change 0"));
}

TEST_F(Fight, MissedGoldBallCostsNoLife) {
  StartLevel({.balls = {kGoldBall}});
  LetBallPass();
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(BallInFlight());  // the next one comes at once
}

TEST_F(Fight, ThreeMissesPullTheCameraBackAndThenOfferAContinue) {
  StartLevel({});
  for (const MsgId id : {SCENE_CAM_ZOOM_OUT_1, SCENE_CAM_ZOOM_OUT_2, SCENE_CRASH_FENCE})
    messages.Watch(id);
  LetBallPass();
  EXPECT_EQ(StepsToTheNextPitch(), 84);
  LetBallPass();
  LetBallPass();
  // The first two misses each pull the camera back a stage and are followed by a pitch. The third
  // breaks the fence without a zoom or a new ball, and the offer to continue comes 60 steps later.
  EXPECT_THAT(messages.Take(),
              ElementsAre("scene_cam_zoom_out_1", "scene_crash_fence", "battle_ball_fire _",
                          "scene_cam_zoom_out_2", "scene_crash_fence", "battle_ball_fire _",
                          "scene_crash_fence"));
  EXPECT_EQ(game.WaitFor(TypeStateBattle::Continue), 60);
}

TEST_F(Fight, TeachingLevelCostsNoLives) {
  StartLevel({.keepsLives = true});
  LetBallPass();
  EXPECT_EQ(Lives(), 3);
}

TEST_F(Fight, ThirdCriticalInARowBringsTheCheerWhichAMissDoesNotPrevent) {
  StartLevel({});
  // A normal hit restarts the run of criticals and a missed ball leaves it alone. Over these five
  // balls the run goes 1, 0, 1, 1, 2, and the critical further down makes it 3.
  Hit(TypeBallHit::Critical);
  Hit(TypeBallHit::Normal);
  Hit(TypeBallHit::Critical);
  LetBallPass();
  Hit(TypeBallHit::Critical);
  EXPECT_GT(StepsToTheNextPitch(), 60);

  messages.Watch<float>(SCENE_HIT_AREA_SHOW_OR_HIDE);
  Hit(TypeBallHit::Critical);
  messages.Take();
  // The cheer fixes the pause at 60 steps, where the critical before it took longer, and the hint
  // area is hidden and shown again meanwhile.
  EXPECT_EQ(StepsToTheNextPitch(), 60);
  EXPECT_THAT(messages.Take(), ElementsAre("scene_hint_area_show_or_hide 0",
                                           "scene_hint_area_show_or_hide 1", "battle_ball_fire _"));
}

TEST_F(Fight, WinLeadsToTheNextLevelWithTheLivesThatAreLeft) {
  StartLevel({.target = 1, .number = 11});
  LetBallPass();
  Hit(TypeBallHit::Normal);
  game.WaitFor(TypeStateBattle::Win);
  EXPECT_EQ(ScreenText("1_zi_001") + ">" + ScreenText("2_zi_001"), "11>12");

  // Waiting for the new number first makes the 120 steps count from the change of level and not
  // from the win.
  game.WaitUntil("the level", [] { return Record().level.Value() == 12; });
  EXPECT_EQ(game.WaitFor(TypeStateBattle::Fight), 120);
  // One life was lost to the ball let through, and the new level does not give it back.
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(Battle().hitTimes, 0);
  EXPECT_EQ(Driver::TextOf("b_txt_level"), "12");
}

TEST_F(Fight, LastLevelRepeatsAndOffersTheCarOfTheOneBefore) {
  // The list starts with level 1, so index 97 is level 98, the one before the last.
  Tune<GlobalRemoteSetting>().SMASH_CAR_GAP.at(97) = 2;
  StartLevel({.target = 1, .number = 99});
  messages.Watch<int, int>(DOT_FIGHT_WIN);
  messages.Watch<int>(SCREEN_WIN);
  Hit(TypeBallHit::Normal);
  game.WaitFor(TypeStateBattle::Car);
  // The first message carries 100 although no such level is played: the screen and the record both
  // stay at 99.
  EXPECT_THAT(messages.Take(), ElementsAre("dot_fight_win 100 1", "screen_win 99"));
  EXPECT_EQ(Record().level.Value(), 99);
  EXPECT_EQ(Battle().cfgCarIdLast, 2);
}

TEST_F(Fight, GoldAndEnergyBallsPayAtOnceAndSendFiveCoinsToTheirCounter) {
  StartLevel({.balls = {kGoldBall}});
  const int gold = Record().gold.Value();
  // The gold ball is already on its way, so the change applies to the pitches after it.
  Tune<SceneSetting>(1).balls = {kEnergyBall};
  messages.Watch<MsgArg>(BATTLE_EFFECT_CENTER_COMPLETE);
  Hit(TypeBallHit::Critical);
  EXPECT_EQ(Record().gold.Value(), gold + BallSettings::At(kGoldBall).param);
  // A gold ball pays but does not count towards the target, which stays at 9.
  EXPECT_EQ(Battle().restBalls.Value(), 9);

  // The gold is in the record at once, but the coins still fly: after 88 steps five of them are at
  // the counter, and one step later the arrival is announced.
  game.Step(88);
  const Vec3 counter = MsgCenter::G<Vec3>(BATTLE_UI_GET_GOLD_WORLD_POS);
  EXPECT_EQ(std::ranges::count_if(Scene::Current().Roots(),
                                  [&](const SceneObject* object) {
                                    return glm::distance(object->Position(), counter) < 0.3f;
                                  }),
            5);
  game.Step();
  EXPECT_EQ(messages.Frames(BATTLE_EFFECT_CENTER_COMPLETE).size(), 1u);

  Record().energy.Set(290);
  Hit(TypeBallHit::Critical);
  EXPECT_EQ(Record().energy.Value(), 300);
  // The sparkle has to be seen first, or the wait for its end would be over before it began.
  game.WaitUntil("the sparkle", [] { return static_cast<bool>(Driver::Find("b_ani_enery")); });
  game.WaitUntil("its end", [] { return !Driver::Find("b_ani_enery"); });
}

TEST_F(Fight, GoldAndTheBattleCountAtTheTopOfTheirRangeStayThereAndAreSavedSo) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Set before the level starts, because starting a battle adds to this count, which must then
  // stay at the top instead of wrapping round.
  Record().battleTimes.Set(kMost);
  StartLevel({.balls = {kGoldBall}});
  Record().gold.Set(kMost - 1);
  Hit(TypeBallHit::Normal);
  EXPECT_EQ(Record().gold.Value(), kMost);
  EXPECT_EQ(Record().battleTimes.Value(), kMost);
  // Saving is delayed, so the file is read again until both values have arrived in it.
  game.WaitUntil("the save", [&] {
    const VOPlayer saved = SaveFormat::Decode(Files::Read(ProxyPlayer::SaveFilePath()));
    return saved.gold.Value() == kMost && saved.battleTimes.Value() == kMost;
  });
}

TEST_F(Fight, GuidesOneAndTwoHoldTheBallForTheTapThatHitsIt) {
  for (const auto& [guide, ball] :
       {std::pair{TypeBattleGuid::Normal, kNormalBall}, {TypeBattleGuid::Gold, kGoldBall}}) {
    StartLevel({.balls = {ball}, .guide = guide});
    WaitForPitch(6);
    player.batter.Swing();
    EXPECT_TRUE(BattleRoleManager::Inst().CanSwing()) << "a tap before the guide swings nothing";

    game.WaitUntil("the guide", GuideShows);
    // Without the guide the ball would be long past after 200 steps. It is held, and the next tap
    // hits it.
    game.Step(200);
    EXPECT_TRUE(Driver::Find(ball == kGoldBall ? "guid_goldball" : "guid_normalball"));
    player.batter.Swing();
    EXPECT_EQ(BattleBallManager::Inst().BallCurrent(), nullptr);
    EXPECT_FALSE(GuideShows());
    // StartLevel plays from the start of the program, so the second guide needs a fresh run.
    game.Restart();
  }
}

TEST_F(Fight, EvilGuideFreezesTheSplashAndItsTapSwingsNothing) {
  StartLevel({.balls = {kEvilBall}, .guide = TypeBattleGuid::Evil});
  Hit(TypeBallHit::Critical);
  EXPECT_EQ(game.WaitUntil("the guide", GuideShows), 24);
  // The splash fades by itself once the guide is closed, so finding it after 600 steps proves that
  // it was held.
  game.Step(600);
  EXPECT_TRUE(Driver::Find("guid_evilball") && Driver::Find("b_com_splash"));

  player.batter.Swing();
  // The tap closes the guide and goes no further: the count still shows the one hit made before.
  EXPECT_EQ(Battle().hitTimes, 1);
  EXPECT_EQ(Clock::TimeScale(), 1);
  game.WaitUntil("the splash to fade", [] { return !Driver::Find("b_com_splash"); });
}

TEST_F(Fight, MissGuideComesOnceALevelAfterTheLifeIsTaken) {
  StartLevel({.guide = TypeBattleGuid::Miss});
  LetBallPass();
  game.Step(200);
  EXPECT_TRUE(Driver::Find("guid_miss"));
  EXPECT_EQ(Lives(), 2);
  // No pitch in 200 steps shows that the open guide holds up the game, and the life was already
  // gone when it opened.
  EXPECT_THAT(messages.Take(), IsEmpty());

  player.batter.Swing();
  EXPECT_TRUE(BattleRoleManager::Inst().CanSwing());
  LetBallPass();
  EXPECT_FALSE(GuideShows());
}

TEST_F(Fight, TutorialPagesHoldTheBattleUntilTheyAreConfirmed) {
  Record().isBattleTutor.Set(false);
  Tune<SceneSetting>(1).tutor = 5;
  // Watched before the game is played, since the test has to show that no ball was thrown before
  // the last page was confirmed. StartLevel would clear the tutor value that this test needs.
  messages.Watch<MsgArg>(BATTLE_BALL_FIRE);
  PlayUntil(TypeStateBattle::Tutor);
  game.Step(200);
  game.Tap("b_btn_ok_t2");
  EXPECT_TRUE(Driver::IsIn(TypeStateBattle::Ready));

  game.WaitFor(TypeStateBattle::Fight);
  game.Step(200);
  EXPECT_THAT(messages.Take(), IsEmpty());
  game.Tap("b_btn_ok_t5");
  EXPECT_THAT(messages.Take(), ElementsAre("battle_ball_fire _"));
  EXPECT_EQ(Record().tutorIndex.Value(), 5);
}

}  // namespace
}  // namespace sweetspot
