/*
 * Checks what the lobby offers beside the battle: the prize wheel, the card game, the rank list,
 * the settings, and that opening panels leaves no objects behind. Tests write the player's record
 * or the draw weights first, so that the outcome is known, then tap widgets by name and read the
 * record and the widgets back. The wheel helper runs from the video to the standstill. Cards must
 * be dealt, which includes waiting out the shuffle, before they can be turned.
 */
#include <set>

#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "ui/bindings/panel_bindings.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;

class Lobby : public GameTest {
 protected:
  Lobby() {
    // Level 1 lacks some of the lobby's buttons, so this comes before the wait for the lobby.
    Record().level.Set(2);
    game.WaitForLobby();
  }

  // Gold first, then energy.
  static std::pair<int, int> Purse() { return {Record().gold.Value(), Record().energy.Value()}; }

  void SpinWheel() {
    WatchVideo(Video::Earned);
    // The video button is out of reach while the wheel turns, so its return marks the standstill.
    EXPECT_FALSE(Driver::Reachable("b_btn_ads"));
    game.WaitUntil("the prize", [] { return static_cast<bool>(Driver::Reachable("b_btn_ads")); });
  }

  // The slot whose price is nearest to the pointer.
  static UI_ComSpinnerContent& SlotUnderThePointer() {
    // The pointer's centre is read once, at capture. Children that are not slots get a distance of
    // 1e9, so the minimum passes over them.
    const auto distance = [pointer =
                               Driver::Find("pointer")->GlobalBounds().Center()](Widget* slot) {
      const auto* content = dynamic_cast<UI_ComSpinnerContent*>(slot);
      return content ? glm::distance(content->b_txt_price->GlobalBounds().Center(), pointer) : 1e9f;
    };
    const auto& slots = Driver::Find("b_com_weller").As<Container>()->Children();
    return dynamic_cast<UI_ComSpinnerContent&>(*std::ranges::min(slots, {}, distance));
  }

  static Handle<UI_ComCard> Card(int index) {
    return Driver::Find("b_com_card" + std::to_string(index)).As<UI_ComCard>();
  }
  // The cast must name the stored type exactly, const included, or it throws.
  static int RoleOn(int card) { return std::any_cast<const RoleSetting*>(Card(card)->data)->id; }

  // Starts a game and returns once the cards lie face down. It sets the full 300 energy that the
  // card button needs, so it can be called again after an earlier game has spent it.
  void DealCards() {
    Record().energy.Set(300);
    game.Tap("b_btn_card");
    game.Step(60);
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(Card(i)->b_img_wrap->IsShown() && Card(i)->b_img_wrap->Model());
      EXPECT_FALSE(Card(i)->b_img_cover->IsShown());
      // Roles are dealt alternately: cards 0, 2 and 4 share one, and cards 1, 3 and 5 do not have
      // it.
      EXPECT_EQ(RoleOn(i) == RoleOn(0), i % 2 == 0);
    }
    // The faces are still showing here, so this tap must neither turn a card nor cost energy.
    game.TapAt(Card(0)->GlobalBounds().Center());
    game.Step(6 * 60);
    EXPECT_EQ(Record().energy.Value(), 300) << "cards take no taps before the shuffle";
    EXPECT_TRUE(Card(0)->b_img_cover->IsShown());
  }

  // 'A' turns a card of the first card's role, 'B' one of the other.
  void TurnCards(std::string_view roles) {
    // Roles are compared with card 0's, so the letters work whatever was dealt. The search skips
    // cards that take no touch, which is how "AAA" reaches three different cards. A letter needs a
    // touchable card of its role to be left.
    for (const char role : roles) {
      int card = 0;
      while (!Card(card)->IsTouchable() || (RoleOn(card) == RoleOn(0)) != (role == 'A')) ++card;
      game.Tap("b_com_card" + std::to_string(card));
    }
  }
};

TEST_F(Lobby, ButtonsComeWithLevelTwoCardsWithFullEnergyAndNoneWorkOnceABattleStarts) {
  // One below the threshold, then exactly on it.
  Record().energy.Set(299);
  EXPECT_FALSE(Driver::Find("b_btn_card"));
  Record().energy.Set(300);
  EXPECT_TRUE(Driver::Find("b_btn_card"));
  Record().level.Set(1);
  EXPECT_FALSE(Driver::Find("b_btn_skin"));
  Record().level.Set(2);

  game.Step(60);
  // Positions are noted before the swing that starts the battle, so that the taps land where the
  // buttons were, whether or not they are still there.
  std::vector<Vec2> buttons;
  for (const char* name : {"b_btn_card", "b_btn_setting"})
    buttons.push_back(Driver::Find(name)->GlobalBounds().Center());
  player.batter.Swing();
  for (const Vec2 button : buttons) game.TapAt(button);
  EXPECT_FALSE(IsOpen(TypePanel::PanelCard) || IsOpen(TypePanel::PanelSettings));
}

TEST_F(Lobby, WheelPaysTheSlotThatStopsUnderThePointer) {
  // Gives the lucky slot weight 1 and the others 0, which leaves the draw a single outcome.
  const auto favour = [](int lucky) {
    for (int slot = 1; slot <= 12; ++slot) Tune<FreeCoinSetting>(slot).weight = slot == lucky;
  };
  favour(12);
  game.Tap("b_btn_lottary");
  for (int slot = 12; slot >= 1; --slot) {
    favour(slot);
    // From an empty purse, the purse afterwards is the prize itself.
    Record().gold.Set(0);
    Record().energy.Set(0);
    SpinWheel();
    const FreeCoinSetting& prize = FreeCoinSettings::At(slot);
    // Twelve slots lie 30 degrees apart, so slot 5 sits at 150 and slot 12 at 360. This ties the
    // slot seen under the pointer to the one drawn.
    EXPECT_EQ(SlotUnderThePointer().Rotation(), 30 * slot);
    EXPECT_EQ(SlotUnderThePointer().b_c_hint->Page(), 1);
    // Type 1 pays gold and waits for a tap; the other prizes go to energy without one. Both take
    // their amount from the field `gold`.
    if (prize.type == 1) game.Tap("b_btn_get");
    EXPECT_EQ(Purse(), prize.type == 1 ? std::pair(prize.gold, 0) : std::pair(0, prize.gold))
        << slot;
  }
}

TEST_F(Lobby, WheelNeedsItsVideoAndASecondVideoDoublesGoldOnce) {
  // Leaves slot 1, a gold prize, as the sole outcome.
  for (int slot = 2; slot <= 12; ++slot) Tune<FreeCoinSetting>(slot).weight = 0;
  const auto [gold, energy] = Purse();
  game.Tap("b_btn_lottary");
  for (const Video video : {Video::ClosedEarly, Video::NotReady}) WatchVideo(video);
  EXPECT_EQ(Driver::Find("b_com_weller")->Rotation(), 0);

  SpinWheel();
  // The failed videos must neither double the prize nor use up the offer. The earned one makes the
  // total gain twice the prize, not three times.
  for (const Video video : {Video::ClosedEarly, Video::NotReady, Video::Earned}) WatchVideo(video);
  game.Step(300);
  EXPECT_EQ(Purse(), std::pair(gold + 2 * FreeCoinSettings::At(1).gold, energy));
  EXPECT_TRUE(IsOpen(TypePanel::PanelLottery));
}

TEST_F(Lobby, ThreeCardsOfARoleWinItToWearButNotToOwn) {
  messages.Watch<int>(DOT_UNLOCK_ROLE);
  DealCards();
  const int role = RoleOn(0);
  TurnCards("AAA");
  EXPECT_EQ(game.WaitFor(TypePanel::PanelUnlock), 60);
  EXPECT_THAT(messages.Take(), ElementsAre("dot_unlock_role " + std::to_string(role)));

  game.Tap("b_btn_equipt");
  EXPECT_EQ(Record().roleCfgId.Value(), role);
  // Wearing the role changes the current role but not the list of owned ones.
  EXPECT_THAT(Record().roleCfgIdS.Items(), ElementsAre(1));
  EXPECT_EQ(Record().energy.Value(), 0);
  EXPECT_FALSE(IsOpen(TypePanel::PanelCard));
}

TEST_F(Lobby, VideoPaysForAFourthCardThatWinsOrEndsTheGame) {
  // A turn costs 100 energy, so 300 pays for "ABA" and the fourth tap does nothing. The video
  // brings 100, enough for one more card: 'A' completes three of a role and wins, while 'B' makes
  // two of each and ends the game.
  for (const auto& [fourth, outcome, wayOut] :
       {std::tuple{"A", TypePanel::PanelUnlock, "b_btn_close"},
        {"B", TypePanel::PanelCardStop, "b_btn_skip"}}) {
    DealCards();
    TurnCards("ABAA");
    EXPECT_EQ(Record().energy.Value(), 0) << "the fourth tap is not paid for";
    game.WaitFor(TypePanel::PanelCardFail);
    for (const Video video : {Video::ClosedEarly, Video::NotReady}) {
      WatchVideo(video);
      EXPECT_TRUE(Driver::Reachable("b_btn_skip"));
    }
    WatchVideo(Video::Earned);
    EXPECT_EQ(Record().energy.Value(), 100);

    TurnCards(fourth);
    game.WaitFor(outcome);
    game.Tap(wayOut);
    // Leaving without equipping keeps role 1 on, even after a win.
    EXPECT_EQ(Record().roleCfgId.Value(), 1);
  }
}

TEST_F(Lobby, LastUnownedRoleIsDealtWithAnother) {
  // With role 1 owned already, this leaves role 8 as the one to win. It must still fill three
  // cards, beside three of a different role.
  for (const int role : {2, 3, 4, 5, 6, 7}) Record().roleCfgIdS.Add(role);
  DealCards();
  const std::multiset<int> roles = {RoleOn(0), RoleOn(1), RoleOn(2),
                                    RoleOn(3), RoleOn(4), RoleOn(5)};
  EXPECT_EQ(roles.count(8), 3u);
}

TEST_F(Lobby, RankListPutsThePlayerBeforeTheFirstLineTheyHaveReached) {
  const auto names = [] {
    // Keyed by rank, so that the last entry is the lowest line present, whatever the order of the
    // children.
    std::map<int, std::string> byRank;
    for (Widget* line : Driver::Find("b_lst_rank").As<Container>()->Children()) {
      const auto& item = dynamic_cast<UI_ItemListRank&>(*line);
      byRank[std::stoi(item.b_txt_rank->Text())] = item.b_txt_name->Text();
    }
    return byRank;
  };
  game.Tap("b_btn_rank");
  EXPECT_GT(std::stoi(Driver::TextOf("b_txt_rank_me")), 50);
  game.Tap("b_btn_close");

  Record().level.Set(RankSettings::At(3).level);
  game.Tap("b_btn_rank");
  EXPECT_EQ(Driver::TextOf("b_txt_rank_me"), "3");
  EXPECT_EQ(names()[3], "Me");
  EXPECT_EQ(names()[4], RankSettings::At(3).name);

  game.Step(30);
  const Vec2 middle = Driver::Find("b_lst_rank")->GlobalBounds().Center();
  game.Phone().QueueTouch({TouchPhase::Wheel, middle, -500});
  game.Step(120);
  EXPECT_EQ(*names().rbegin(), (std::pair<const int, std::string>(50, RankSettings::At(49).name)));
}

TEST_F(Lobby, SwitchesSilenceTheGameAndAreRemembered) {
  game.Tap("b_btn_setting");
  game.Tap("b_btn_sound");
  game.Tap("b_btn_vibervate");
  // Without a playing sound the loop below would check nothing and pass.
  ASSERT_FALSE(game.Phone().Speaker().NowPlaying().empty());
  for (const auto& sound : game.Phone().Speaker().NowPlaying()) EXPECT_EQ(sound.volume, 0);

  game.Restart();
  game.Tap("b_btn_setting");
  EXPECT_FALSE(Driver::Find("b_btn_vibervate").As<Button>()->IsSelected());
  // The same tap now turns sound on, which shows that it was still off after the restart.
  game.Tap("b_btn_sound");
  EXPECT_GT(game.Phone().Speaker().NowPlaying().at(0).volume, 0);
}

TEST_F(Lobby, PanelsLeaveNothingBehindOverAHundredOpenings) {
  const auto openAndCloseAll = [&] {
    // Relies on the enum's order: it opens the panels that come before PanelAlert.
    for (int panel = 0; panel < static_cast<int>(TypePanel::PanelAlert); ++panel) {
      GlobalHelper::OpenPanel(static_cast<TypePanel>(panel), 1);
      game.Step(6);
      GlobalHelper::CloseAllPanel();
    }
    game.Step(2);
    return std::pair(Scene::Current().ObjectCount(), Widget::LiveCount());
  };
  // Until every role has been loaded and the pools of sounds and hints have filled.
  for (int i = 0; i < 25; ++i) openAndCloseAll();
  const auto warm = openAndCloseAll();
  // With the 25 warming rounds and the two that are measured, this makes 100.
  for (int i = 0; i < 73; ++i) openAndCloseAll();
  const auto last = openAndCloseAll();
  // Scene objects may differ by two between rounds, but widgets must match exactly.
  EXPECT_LE(last.first, warm.first + 2);
  EXPECT_EQ(last.second, warm.second);
}

}  // namespace
}  // namespace sweetspot
