/*
 * Taps and drags on a small screen check which widget gets a click. The fixture builds the screen
 * from JSON and watches its children, so a click adds the widget's name to `clicks`; the tests
 * send touches, step the device and compare the names. Member initialisers run before the
 * constructor body, which is why `view` can already be walked there.
 */
#include "platform/widgets/button.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public WidgetTest {
 protected:
  Touches() {
    for (Widget* child : view.Children()) Watch(*child);
    root.SetClickSound([this] { ++sounds; });
  }

  Container& view = Show(R"(
    "Switch": {"kind": "button", "toggle": true, "size": 100, "children": [
      {"name": "face", "image": "frame", "fill": true, "when": {"pressed": {"alpha": 0.5}}}]},
    "Main": {"size": [640, 960], "children": [
      {"name": "field", "children": [], "fill": true, "opaque": true},
      {"name": "switch", "use": "Switch", "pos": 100},
      {"name": "window", "pos": 300, "size": 100, "clip": true, "children": [
        {"shape": "rect", "size": 200, "opaque": true}]},
      {"name": "decoration", "image": "dot", "fill": true}]})");
  Handle<Button> button = view.FindChild<Button>("switch");
  int sounds = 0;
};

TEST_F(Touches, TheFrontmostOpaqueWidgetTakesATapWithinItsClip) {
  device.SetScreen({320, 480});
  // At half the design size these taps land at 50, 150, 350 and 450 in design units. The window's
  // rect reaches to 500 but the clip ends at 400, so the last tap falls to the field. The
  // decoration in front is not opaque and takes none.
  for (const float place : {25, 75, 175, 225}) Tap(Vec2(place));

  EXPECT_THAT(clicks, ElementsAre("field", "switch", "window", "field"));
  EXPECT_EQ(sounds, 1);
}

TEST_F(Touches, HiddenAndUntouchableWidgetsLetATapThroughButDisabledOnesSwallowIt) {
  button->SetEnabled(false);
  Tap({150, 150});
  root.SetTouchable(false);
  Tap({50, 50});
  EXPECT_THAT(clicks, IsEmpty());

  root.SetTouchable(true);
  button->SetTouchable(false);
  Tap({150, 150});
  view.FindChild("window")->SetVisible(false);
  Tap({350, 350});
  EXPECT_THAT(clicks, ElementsAre("field", "field"));
}

TEST_F(Touches, AFingerThatSlidesOffAButtonClicksNothing) {
  const auto face = button->FindChild("face");
  Send(TouchPhase::Began, {150, 150});
  EXPECT_EQ(face->Alpha(), 0.5f);

  Send(TouchPhase::Moved, {50, 50});
  EXPECT_EQ(face->Alpha(), 1);
  // The press began on the button, so the field now under the finger gets no click either.
  Send(TouchPhase::Ended, {50, 50});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touches, OnlyAClickTellsThatASwitchWasToggled) {
  std::vector<bool> states;
  const auto listening = button->toggled.Listen([&] { states.push_back(button->IsSelected()); });

  button->SetSelected(true);
  Tap({150, 150});
  Tap({150, 150});

  // SetSelected fires nothing. The first tap turns the selected switch off, the second turns it on
  // again.
  EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Touches, AWidgetThatClicksOnDownDoesNotClickAgainOnUp) {
  view.FindChild("field")->SetClicksOnDown(true);

  Send(TouchPhase::Began, {50, 50});
  EXPECT_THAT(clicks, ElementsAre("field"));
  Send(TouchPhase::Ended, {50, 50});
  EXPECT_THAT(clicks, ElementsAre("field"));
}

TEST_F(Touches, AClickMayDisposeTheWholeScreen) {
  Watch(view);
  // The fixture's watcher listened first, so "switch" is noted before the screen goes. The second
  // queued tap then finds nothing to click.
  const auto listening = button->clicked.Listen([this] { view.Dispose(); });

  device.QueueTap({150, 150});
  Tap({150, 150});
  Step();

  EXPECT_THAT(clicks, ElementsAre("switch"));
  EXPECT_FALSE(button);
}

}  // namespace
}  // namespace sweetspot
