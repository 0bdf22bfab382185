/*
 * Loses a battle on level 5 and checks the ways on from there: continuing for a video, trying
 * again, borrowing a role, and leaving for the lobby's panels. The fixture's constructor brings
 * each test to the continue panel with a batter that no longer swings. From there the tests go on
 * to the lose panel and compare the battle's counters and the player's record.
 */
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

// The outcomes that must earn nothing. Tests run them before an earned video, which also shows
// that the offer outlives them.
constexpr Video kFailures[] = {Video::ClosedEarly, Video::NotReady};

class Defeat : public GameTest {
 protected:
  // One ball into level 5, and then out of lives.
  Defeat() {
    Record().level.Set(5);
    // A fresh try has 5 balls, so stopping at 4 lets the tests tell a continued battle (still 4)
    // from a restarted one (5 again).
    PlayUntil(
        [] { return Driver::IsIn(TypeStateBattle::Fight) && Battle().restBalls.Value() == 4; });
    player.batter.swings = player.continues = false;
    PlayUntil(TypePanel::PanelContinue);
  }

  static std::string RoleOnTheField() {
    return Scene::Current().Find("_standpoint")->Children().back()->Name();
  }
};

TEST_F(Defeat, ContinueIsOfferedEachTimeAndTryAgainStartsTheLevelAfresh) {
  for (const Video video : kFailures) WatchVideo(video);
  // The second round shows that a used continue is offered again. It gives one life and keeps the
  // 4 balls.
  for (int time = 0; time < 2; ++time) {
    WatchVideo(Video::Earned);
    game.WaitFor(TypeStateBattle::Fight);
    EXPECT_EQ(Battle().life.Value(), 1);
    EXPECT_EQ(Battle().restBalls.Value(), 4);
    game.WaitFor(TypePanel::PanelContinue);
  }

  messages.Watch<int>(TypeMsgIds::DOT_FIGHT_FAIL_SHOW);
  game.Tap("b_btn_no");
  game.WaitFor(TypePanel::PanelBattleLose);
  EXPECT_THAT(messages.Take(), ElementsAre("dot_fight_fail_show 5"));
  // Label i shows level 5 + i - 2, so labels 0, 2 and 4 read 3, 5 and 7.
  EXPECT_EQ(Driver::TextOf("b_txt_lv0") + Driver::TextOf("b_txt_lv2") + Driver::TextOf("b_txt_lv4"),
            "357");
  game.Tap("b_btn_tryagain");
  game.WaitFor(TypeStateBattle::Fight);
  EXPECT_EQ(Battle().life.Value(), 3);
  EXPECT_EQ(Battle().restBalls.Value(), 5);
}

TEST_F(Defeat, LentRolePlaysOneTryAndIsGivenBackInTheLobby) {
  const std::string own = RoleOnTheField();
  PlayUntil(TypePanel::PanelBattleLose);
  for (const Video video : kFailures) WatchVideo(video);
  WatchVideo(Video::Earned);
  game.WaitFor(TypeStateBattle::Fight);
  EXPECT_NE(RoleOnTheField(), own);

  PlayUntil(Driver::InLobby);
  EXPECT_EQ(RoleOnTheField(), own);
  // The lent role never enters the list of owned roles, which still holds just role 1.
  EXPECT_THAT(Record().roleCfgIdS.Items(), ElementsAre(1));
}

TEST_F(Defeat, ShopAndRankListOpenOverTheLobbyAndNothingIsLentToWhoOwnsAll) {
  // Role 1 is owned from the start, so adding from 2 up completes the set.
  for (int role = 2; role <= RoleSettings::GetInstance().Count(); ++role)
    Record().roleCfgIdS.Add(role);
  for (const auto& [button, panel] :
       {std::pair{"b_btn_skin", TypePanel::PanelAwatarBig}, {"b_btn_rank", TypePanel::PanelRank}}) {
    PlayUntil(TypePanel::PanelBattleLose);
    // Leaves time for a late offer to show up, since the next check is for its absence.
    game.Step(60);
    EXPECT_FALSE(Driver::Reachable("b_btn_ads") || Driver::Find("b_txt_skinname"));
    game.Tap(button);
    EXPECT_TRUE(Driver::InLobby() && IsOpen(panel) && !IsOpen(TypePanel::PanelBattleLose));
  }
}

}  // namespace
}  // namespace sweetspot
