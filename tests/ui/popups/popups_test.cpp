/*
 * Checks how panels stack, block touches and place themselves, and how alerts, hints and the hold
 * tip behave above the lobby. Tests open them through the game's own helpers or by tapping, then
 * read a layer's children as a short string, bottom first. Passing true as the third argument of
 * OpenPanel keeps the current panel beneath the new one; without it, the new panel takes its
 * place.
 */
#include "platform/widgets/ui_root.h"
#include "support/game_test.h"
#include "ui/hints/hold_tip_manager.h"
#include "ui/popups/popup_manager.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

class Popups : public GameTest {
 protected:
  Popups() {
    Record().level.Set(2);
    game.WaitForLobby();
    game.Step(60);
  }

  static Container& Layer(std::string_view name) {
    return *UiRoot::Inst().FindChild<Container>(name);
  }

  // From the bottom up: B for a blocker, P for a popup, h for a hidden one.
  static std::string Stack(std::string_view layer = "LayerPanel") {
    std::string stack;
    for (const Widget* child : Layer(layer).Children()) {
      // For example, "hBP" is a hidden popup at the bottom, then the blocker, then the visible
      // popup on top.
      stack += child->Name() == "ModalBlocker" ? 'B' : child->IsVisible() ? 'P' : 'h';
    }
    return stack;
  }
};

TEST_F(Popups, BlockerKeepsTouchesFromWhatLiesBeneathTheTopPanel) {
  game.Tap("b_btn_rank");
  GlobalHelper::OpenPanel(TypePanel::PanelSettings, {}, true);
  EXPECT_EQ(Stack(), "hBP");
  game.Step(20);
  // A spot at the left edge, beside the panel. A touch that got through to the lobby could start a
  // battle, and the 200 steps give that time to show.
  game.TapAt({10, 480});
  game.Step(200);
  EXPECT_TRUE(Driver::InLobby());

  game.Tap("b_btn_close");
  // The blocker moves along with the top panel, and the covered panel becomes visible again.
  EXPECT_EQ(Stack(), "BP");
  EXPECT_TRUE(IsOpen(TypePanel::PanelRank));
  game.Tap("b_btn_close");
  EXPECT_EQ(Stack(), "");
}

TEST_F(Popups, OpeningReplacesTheCurrentPanelOrLiftsOneFromBelow) {
  GlobalHelper::OpenPanel(TypePanel::PanelRank);
  GlobalHelper::OpenPanel(TypePanel::PanelLottery);
  // The panel is open already, so this must not stack a second one.
  GlobalHelper::OpenPanel(TypePanel::PanelLottery, {}, true);
  EXPECT_EQ(Stack(), "BP");

  GlobalHelper::OpenPanel(TypePanel::PanelSettings, {}, true);
  // Whether a covered panel hides depends on the panel: the lottery stays visible under the
  // settings, but the settings hide under the lottery.
  EXPECT_EQ(Stack(), "PBP");
  GlobalHelper::OpenPanel(TypePanel::PanelLottery, {}, true);
  EXPECT_EQ(Stack(), "hBP");
  GlobalHelper::CloseAllPanel();
  // Nothing is open any more, and closing must cope with that.
  GlobalHelper::CloslastPanel();
  EXPECT_EQ(Stack(), "");
}

TEST_F(Popups, PanelSwellsAboutTheCentreAndStaysThereInAResizedWindow) {
  GlobalHelper::OpenPanel(TypePanel::PanelSettings);
  const Container& panel = PopupManager::Inst().Current()->Com();
  // It opens at 0.7 of its size and is full size within 12 steps. The centre is already that of
  // the 640 by 960 screen, so it grows evenly to all sides.
  EXPECT_EQ(panel.Scale(), Vec2(0.7f));
  EXPECT_LT(glm::distance(panel.GlobalBounds().Center(), Vec2(320, 480)), 1);
  game.Step(12);
  EXPECT_EQ(panel.Scale(), Vec2(1));

  game.Phone().SetScreen({1280, 720});
  EXPECT_LT(glm::distance(panel.GlobalBounds().Center(), Vec2(640, 360)), 1);
  EXPECT_LT(glm::distance(Driver::Find("ModalBlocker")->GlobalBounds().Size(), Vec2(1280, 720)), 1);
}

TEST_F(Popups, AlertShowsItsButtonsDropsASecondAlertAndAnswersOnce) {
  std::vector<TypeAlertBtn> pressed;
  const auto note = [&](TypeAlertBtn button) { pressed.push_back(button); };
  GlobalHelper::Alert("Play ball", note);
  // Comes while the first alert is open, so neither its text nor its answer may appear.
  GlobalHelper::AlertYesNo("Dropped", "Dropped", note);
  EXPECT_EQ(Stack("LayerAlert"), "BP");
  // The title is one that Alert supplies itself.
  EXPECT_EQ(Driver::TextOf("b_txt_title") + Driver::TextOf("b_txt_content"), "提示Play ball");
  EXPECT_FALSE(Driver::Find("b_btn_no"));
  game.Tap("b_btn_yes");
  EXPECT_THAT(pressed, ElementsAre(TypeAlertBtn::Yes));

  // Shared with the coroutine, which stores the pressed button in it and then ends.
  const Ref<TypeAlertBtn> answer;
  const auto asking =
      GlobalHelper::StartCoroutine(GlobalHelper::AlertYesNoCoroutine(answer, "", "?"));
  game.Tap("b_btn_no");
  EXPECT_EQ(answer.Value(), TypeAlertBtn::No);
  EXPECT_FALSE(asking->IsRunning());
  EXPECT_EQ(Stack("LayerAlert"), "");
}

TEST_F(Popups, HintsTakeTurnsAtThreeHeightsLetTouchesThroughAndFade) {
  for (int i = 0; i < 4; ++i) GlobalHelper::Hint("Nice");
  std::vector<float> rows;
  for (const Widget* hint : Layer("LayerBroadcast").Children()) {
    // Turns a position into a row number: the distance of the hint's centre from y = 380, in hint
    // heights. A hint 40 high with its top at 400 gives 20 / 40 + 0.5 = 1. The fourth hint returns
    // to the first one's row.
    rows.push_back((hint->TopLeft().y + 100 - 480) / hint->Size().y + 0.5f);
  }
  EXPECT_THAT(rows, testing::Pointwise(testing::FloatNear(0.02f), {1, 2, 0, 1}));

  // The centre of row 0, where a hint lies, so the battle starts only if the touch passes through
  // it.
  game.TapAt({320, 380});
  game.WaitUntil("the battle", Driver::InBattle);
  game.WaitUntil("the hints to go", [] { return Stack("LayerBroadcast").empty(); });
}

TEST_F(Popups, LockedViewTakesNoTouches) {
  MsgCenter::N(TypeMsgIds::GAME_VIEW_LOCK);
  EXPECT_FALSE(Driver::Reachable("b_btn_rank"));
  MsgCenter::N(TypeMsgIds::GAME_VIEW_UNLOCK);
  EXPECT_TRUE(Driver::Reachable("b_btn_rank"));
}

TEST_F(Popups, HoldTipStaysOnTheScreenInEveryCorner) {
  for (const Vec2 corner : {Vec2(1, 1), Vec2(639, 1), Vec2(1, 959), Vec2(639, 959)}) {
    HoldTipManager::Inst().Show(corner);
    const Rect tip = Layer("LayerBroadcast").ChildAt(0).GlobalBounds();
    // The intersection equals the tip just when no part of it lies outside the screen.
    EXPECT_EQ(tip.Intersection(UiRoot::Inst().GlobalBounds()), tip);
  }
}

}  // namespace
}  // namespace sweetspot
