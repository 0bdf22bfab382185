/*
 * Plays the stage in which a car is smashed for gold, from the first strike to the reward, the
 * failure or the skip. The fixture shortens the levels to one ball, plays up to the first car,
 * closes its tutorial page and empties the purse, so amounts of gold can be compared directly.
 * Each test then starts the stage, which takes 60 steps before striking begins, and swings.
 * Rewards and lent bats depend on how a video ends, so the tests go through its failed endings
 * before the earned one.
 */
#include <limits>

#include "game/player/save_format.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;

class CarStage : public GameTest {
 protected:
  CarStage() {
    TuneCars();
    PlayUntil(TypeStateBattle::Car);
    game.Tap("b_btn_ok_t1");
    Record().gold.Set(0);
  }

  // Two levels of one ball, each followed by a car that four strikes of the first bat destroy.
  static void TuneCars() {
    Tune<GlobalRemoteSetting>().SMASH_CAR_GAP = {1, 1, 0};
    for (const int level : {1, 2}) {
      Tune<SceneSetting>(level).target = 1;
      Tune<SceneSetting>(level).balls = {kNormalBall};
      Tune<SceneSetting>(level).first_ball = Tune<SceneSetting>(level).guild_type = 0;
    }
    Tune<CarSetting>().hp = 100;
    Tune<CarSetting>().time = 5;
    Tune<BatSetting>().dmg = 30;
  }

  void Start() {
    game.Tap("b_btn_start");
    game.Step(60);
  }

  void SmashUntilDestroyed() {
    while (Battle().carHpNow.Value() > 0 && Battle().carRestTime.Value() > 0) player.batter.Swing();
    game.WaitFor(TypePanel::PanelRewardCar);
  }

  int SoundsOfBurning() {
    return std::ranges::count_if(game.Phone().Speaker().NowPlaying(), [](const auto& sound) {
      return sound.name.find("burning") != std::string::npos;
    });
  }

  // Read before the constructor's body tunes the tables, and kept as a copy, so tuning the reward
  // later does not change it.
  const int reward = CarSettings::At(1).reward;
};

TEST_F(CarStage, CarIsDestroyedOnceAndTheSecondStageOfARunPlaysLikeTheFirst) {
  EXPECT_TRUE(Record().isCarTutor.Value());
  std::vector<int> health;
  const Subscription watch = Battle().carHpNow.Subscribe([&](int hp) { health.push_back(hp); });
  messages.Watch<bool>(SCENE_CAR_EXPLORE_HIDE_SHOW);
  messages.Watch(BATTLE_UI_SMASH);
  Start();
  SmashUntilDestroyed();
  // Each strike takes 30 off 100. The fourth would leave -20, and the health stops at 0.
  EXPECT_THAT(health, ElementsAre(100, 70, 40, 10, 0));
  EXPECT_EQ(messages.Frames(BATTLE_UI_SMASH)[1] - messages.Frames(BATTLE_UI_SMASH)[0], 12);
  EXPECT_EQ(messages.Frames(SCENE_CAR_EXPLORE_HIDE_SHOW).size(), 1u);
  EXPECT_LE(SoundsOfBurning(), 1);

  game.Tap("b_btn_get");
  EXPECT_EQ(Record().gold.Value(), reward);
  EXPECT_TRUE(Driver::IsIn(TypeStateBattle::Ready));
  EXPECT_EQ(SoundsOfBurning(), 0);

  PlayUntil(TypeStateBattle::Car);
  Start();
  EXPECT_EQ(Driver::TextOf("b_txt_hp"), "100/100");
  SmashUntilDestroyed();
  // The first two endings pay nothing and leave the panel open. The earned one pays double, which
  // with the single reward of the first car makes three.
  for (const Video video : {Video::ClosedEarly, Video::NotReady, Video::Earned}) WatchVideo(video);
  EXPECT_EQ(Record().gold.Value(), 3 * reward);
  EXPECT_FALSE(IsOpen(TypePanel::PanelRewardCar));
}

TEST_F(CarStage, ARewardDoubledOverAHoardOfTheMostGoldInTheSaveLeavesItAtTheMost) {
  constexpr int kMost = std::numeric_limits<int>::max();
  game.Restart();
  const std::string file = ProxyPlayer::SaveFilePath();
  VOPlayer edited = SaveFormat::Decode(Files::Read(file));
  // The file is edited between the restart and the next play, so that run begins with this hoard
  // and not with the zero set by the constructor.
  edited.gold.Set(kMost);
  Files::WriteAtomically(file, SaveFormat::Encode(edited));
  TuneCars();
  // Doubled, this is 4,000,000,000 and already too large for an int, so the doubling has to hold
  // as well as the addition.
  Tune<CarSetting>().reward = 2'000'000'000;

  PlayUntil(TypeStateBattle::Car);
  EXPECT_EQ(Record().gold.Value(), kMost);
  Start();
  SmashUntilDestroyed();
  WatchVideo(Video::Earned);
  EXPECT_EQ(Record().gold.Value(), kMost);
  game.Restart();
  game.WaitForLobby();
  EXPECT_EQ(Record().gold.Value(), kMost);
}

TEST_F(CarStage, BatBoughtOnTheSpotIsEquippedAndStrikesHarder) {
  game.Tap("b_btn_left_club");
  game.Tap("b_btn_bat");
  EXPECT_EQ(Driver::TextOf("title"), "Not Enough Gold~");
  EXPECT_FALSE(Driver::Find("b_btn_start"));

  // Exactly the price is enough, and it leaves 0.
  Record().gold.Set(BatAvatarSettings::At(2).price);
  game.Tap("b_btn_bat");
  EXPECT_EQ(Record().gold.Value(), 0);
  EXPECT_EQ(Record().batCfgId.Value(), 2);
  Start();
  player.batter.Swing();
  // The strike lands on the 13th step after the swing, not at the tap: twelve steps leave the car
  // at 100.
  game.Step(12);
  EXPECT_EQ(Battle().carHpNow.Value(), 100);
  game.Step();
  EXPECT_EQ(Battle().carHpNow.Value(), 100 - BatSettings::At(2).dmg);
}

TEST_F(CarStage, TimeRunsOutAVideoLendsABatAndSkippingPaysNothing) {
  Start();
  player.batter.Swing();
  EXPECT_EQ(game.WaitFor(TypePanel::PanelFailedCar), 5 * 60 + 30 - 1);
  // The damage of the lent bat is known from the panel's text and is compared with the health it
  // takes off below.
  const int lentDamage = std::stoi(Driver::TextOf("b_txt_title"));
  for (const Video video : {Video::ClosedEarly, Video::NotReady, Video::Earned}) {
    ASSERT_TRUE(IsOpen(TypePanel::PanelFailedCar));
    WatchVideo(video);
  }

  game.Step(60);
  player.batter.Swing();
  game.Step(2 * 60);
  EXPECT_EQ(Battle().carHpNow.Value(), 100 - lentDamage);
  // The video also fills the time up again: 2 of the 5 seconds are used and 3 are left.
  EXPECT_EQ(Driver::TextOf("b_txt_time"), "3");
  // The bat is lent for the stage and not added to those the player owns.
  EXPECT_EQ(Record().batCfgIdS.Count(), 1);

  game.Tap("b_btn_skip");
  game.WaitFor(TypeStateBattle::Fight);
  EXPECT_EQ(Record().gold.Value(), 0);
  EXPECT_FALSE(Scene::Current().Find("hitpoint"));
  EXPECT_TRUE(Scene::Current().Find("wuqi"));
}

}  // namespace
}  // namespace sweetspot
