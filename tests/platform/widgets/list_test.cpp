/*
 * Scrolls two lists by steps, wheel and finger and checks which item comes to rest where. The
 * carousel snaps items to its middle and has a widget for each, so item and child numbers agree;
 * the ranks become virtual and reuse a few rows. Scrolling with animation needs steps to settle,
 * and the fixture counts how often the carousel comes to rest.
 */
#include "platform/widgets/list.h"

#include <cmath>

#include "platform/widgets/label.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

class Lists : public WidgetTest {
 protected:
  Lists() {
    carousel->Pane().SetSnapsToItems(true);
    carousel->SetItemCount(12);
    carousel->Pane().scrollEnded.Listen([this] { ++rests; }).DisposeTo(*carousel);
  }

  // Takes the position as a share of the content and turns it into an item number, independent of
  // the widgets, which ExpectCentred then compares with it.
  int CentredIndex() const {
    const ScrollPane& pane = carousel->Pane();
    return std::floor(pane.Position() / pane.ContentLength() * carousel->ItemCount());
  }

  void ExpectCentred(int index) const {
    EXPECT_EQ(CentredIndex(), index);
    EXPECT_NEAR(carousel->ChildAt(index).GlobalBounds().Center().x,
                carousel->GlobalBounds().Center().x, 0.01);
  }

  // Moves a finger evenly, rests it and lifts it.
  void Drag(Vec2 from, Vec2 to, int steps, int rest = 0) {
    Send(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i)
      Send(TouchPhase::Moved, from + (to - from) * (1.0f * i / steps));
    Step(rest);
    Send(TouchPhase::Ended, to);
    Step(60);
  }

  Container& view = Show(R"(
    "Tile": {"size": [173.3, 100]},
    "Row": {"size": [600, 50], "children": [{"name": "title", "text": ""}]},
    "Main": {"size": [640, 960], "children": [
      {"name": "carousel", "list": "Tile", "direction": "horizontal", "centered": true, "gap": 7,
       "at": [320, 100], "size": [600, 200]},
      {"name": "ranks", "list": "Row", "gap": 10, "pos": [0, 400], "size": [640, 300]}]})");
  Handle<List> carousel = view.FindChild<List>("carousel");
  int rests = 0;
};

TEST_F(Lists, FiveStepsOnAndTenStepsBackEachMoveOneItemForEveryLength) {
  device.SetScreen({540, 1200});
  // Five steps on reach the next item, and ten steps back still only the previous one. Both loops
  // also scroll once past their end, where the list must stay on its last or first item.
  for (int count = 1; count <= 30; ++count) {
    carousel->SetItemCount(count);
    for (int index = 0; index < count; ++index) {
      ExpectCentred(index);
      carousel->Pane().ScrollBySteps(5, false);
    }
    for (int index = count - 1; index >= 0; --index) {
      ExpectCentred(index);
      carousel->Pane().ScrollBySteps(-10, false);
    }
  }
}

TEST_F(Lists, QuickStepsAndWheelNotchesAddUpAndComeToRestOnce) {
  carousel->Pane().ScrollToItem(4, false);
  carousel->Pane().ScrollBySteps(5, true);
  Step(3);
  // Comes while the first scroll is still running, and must count from its target, not from where
  // the list is now: 4 + 1 + 1 + 1 for the notch makes 7.
  carousel->Pane().ScrollBySteps(5, true);
  Send(TouchPhase::Wheel, {320, 100}, -1);
  Step(60);

  ExpectCentred(7);
  EXPECT_EQ(rests, 1);
}

TEST_F(Lists, ADragSnapsToTheNearestItemAFlickGoesFurtherAndNeitherClicks) {
  // The finger moves 200, a little over one item of 173.3 plus the gap of 7. After resting it has
  // no speed left, so the list takes the nearest item, 1. The second drag is lifted in motion and
  // runs on.
  Drag({500, 100}, {300, 100}, 10, 30);
  ExpectCentred(1);

  Drag({500, 100}, {300, 100}, 5);
  EXPECT_GT(CentredIndex(), 2);
  ExpectCentred(CentredIndex());
  EXPECT_EQ(rests, 2);
  EXPECT_EQ(carousel->SelectedIndex(), -1);

  Tap({320, 100});
  EXPECT_EQ(carousel->SelectedIndex(), CentredIndex());
}

TEST_F(Lists, ADragBeyondTheEndSpringsBack) {
  Drag({100, 100}, {600, 100}, 5);
  ExpectCentred(0);
}

TEST_F(Lists, AVirtualListShowsAnyStretchOfItsItemsWithAFewWidgets) {
  const auto ranks = view.FindChild<List>("ranks");
  int first = 1;
  ranks->MakeVirtual();
  ranks->SetItemRenderer([&](int index, Container& row) {
    row.FindChild<Label>("title")->SetText(std::to_string(first + index));
  });
  const auto textAt = [&](float y) {
    return dynamic_cast<Container&>(*root.HitTest({320, y})).FindChild<Label>("title")->Text();
  };

  ranks->SetItemCount(1000);
  // A row and its gap take 60, so 300 hold five, and one more covers rows that are cut at the
  // edges.
  EXPECT_EQ(ranks->ChildCount(), 6);
  Drag({320, 690}, {320, 420}, 10, 60);
  // The list has moved by 270. One unit below its top is 271, in the fifth row, which spans 240 to
  // 290; its lower edge, 569, lies in the tenth.
  EXPECT_EQ(textAt(401), "5");
  EXPECT_EQ(textAt(699), "10");

  ranks->Pane().ScrollToItem(999, false);
  EXPECT_EQ(textAt(699), "1000");

  first = 101;
  // Fewer items than the list can hold bring it back to the top and render the rows anew.
  ranks->SetItemCount(2);
  EXPECT_EQ(ranks->ChildCount(), 2);
  EXPECT_EQ(textAt(401), "101");
}

}  // namespace
}  // namespace sweetspot
