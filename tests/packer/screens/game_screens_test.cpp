/*
 * Compiles the game's real Common package and lays its screens out in three window shapes, to
 * check that taps reach what they should. The fixture registers the compiled package with the
 * widget factory, and Show puts one component at a time under the shared UiRoot. The tests then
 * ask the root what a tap at a point would hit. Pointers to widgets are good only until the next
 * Show, which disposes of the screen that holds them.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "packer/screens/screens.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_factory.h"
#include "support/device_test.h"

namespace sweetspot {
namespace {

constexpr Vec2 kDesignSize{640, 960};
constexpr ScreenSize kWindows[] = {{640, 960}, {540, 1200}, {1280, 720}};

// A base that comes before the Runtime, since compiling needs one of its own.
struct CommonPackage {
  CompiledScreens common = CompileScreens(ContentFolder(SourceFolder() / "content"), "Common");
};

class GameScreens : protected CommonPackage, public DeviceTest {
 protected:
  GameScreens() {
    root.SetDesignSize(kDesignSize);
    // Only the descriptor is real; any other file is answered with a texture of empty data, as
    // these tests look at layout and hits, not at pictures.
    WidgetFactory::Inst().AddPackage(
        "FUI/Common", [this](const std::string&, const std::string& extension) {
          if (extension == ".bytes") return PackageFile(ToBytes(common.descriptor));
          return PackageFile(std::make_shared<const Texture>(TextureData{}));
        });
  }

  // Replaces what the window shows.
  Container& Show(const std::string& component, ScreenSize window) {
    // The old screen goes first, so that index 0 is the one screen shown and nothing left over can
    // take the taps.
    if (root.ChildCount() > 0) root.ChildAt(0).Dispose();
    device.SetScreen(window);
    auto& screen = WidgetFactory::Inst().Create<Container>("Common", component);
    root.AddChild(screen);
    // A component of the full design size is stretched to the root, whose size may differ once the
    // window has changed. A smaller panel keeps its size and is only centred.
    if (screen.Size() == kDesignSize) screen.SetSize(root.Size());
    screen.Center();
    Step();
    return screen;
  }

  bool TakesTapAt(const Widget& widget, Vec2 point) { return root.HitTest(point) == &widget; }

  void ExpectWithinReach(const Widget& button) {
    const Rect window = root.GlobalBounds();
    const Rect bounds = button.GlobalBounds();
    // The intersection equals the bounds only if no part of the button lies outside the window.
    EXPECT_EQ(bounds.Intersection(window), bounds) << button.Name() << " leaves the window";
    EXPECT_TRUE(TakesTapAt(button, bounds.Center())) << button.Name() << " is covered";
  }

  static std::vector<const Widget*> ShownButtons(const Container& container) {
    std::vector<const Widget*> buttons;
    for (const Widget* child : container.Children()) {
      // A hidden container is skipped with all that it holds, so its buttons need not be
      // reachable.
      if (!child->IsShown()) continue;
      // This test precedes the one for containers, so a button is taken whole and not searched for
      // more buttons.
      if (dynamic_cast<const Button*>(child)) {
        buttons.push_back(child);
      } else if (const auto* inner = dynamic_cast<const Container*>(child)) {
        std::ranges::copy(ShownButtons(*inner), std::back_inserter(buttons));
      }
    }
    return buttons;
  }

  UiRoot& root = UiRoot::Inst();
};

TEST_F(GameScreens, EveryButtonIsWithinReachInEveryWindow) {
  for (const ScreenSize window : kWindows) {
    for (const char* name :
         {"ViewLobby", "ViewBattle", "PanelAlert", "PanelAvatar", "PanelAvatarBig",
          "PanelAvatarBigBall", "PanelAvatarBigBat", "PanelCardFail", "PanelCardStop",
          "PanelContinue", "PanelFailedCar", "PanelLose", "PanelLottory", "PanelRank",
          "PanelRewardCar", "PanelSetting", "PanelUnlock"}) {
      SCOPED_TRACE(fmt::format("{} at {} x {}", name, window.width, window.height));
      const auto buttons = ShownButtons(Show(name, window));
      // Without this, a screen where no button was found would pass, since the loop below would
      // check nothing.
      EXPECT_FALSE(buttons.empty());
      for (const Widget* button : buttons) ExpectWithinReach(*button);
    }
  }
}

TEST_F(GameScreens, GuidesLetTapsThroughAndLessonsHoldThemBack) {
  for (const ScreenSize window : kWindows) {
    const Container& battle = Show("ViewBattle", window);
    const Widget& touch = *battle.FindChild("b_com_touch");
    const Vec2 middle = root.GlobalBounds().Center();
    // A point 80 above the window's bottom edge: y is 880, 1120 and 640 in the three windows.
    const Vec2 onGuide{middle.x, window.height - 80};

    // Page 0 comes last, so that the lessons below start with the guide controller back on it.
    for (const int guide : {1, 2, 3, 4, 0}) {
      battle.FindController("b_c_guid")->SetPage(guide);
      EXPECT_TRUE(TakesTapAt(touch, middle) && TakesTapAt(touch, onGuide)) << "guide " << guide;
    }
    for (int lesson = 1; lesson <= 11; ++lesson) {
      battle.FindController(" b_c_tutor")->SetPage(lesson);
      // Neither point may reach the touch area; one that did would fail the lesson.
      EXPECT_FALSE(TakesTapAt(touch, middle) || TakesTapAt(touch, onGuide)) << "lesson " << lesson;
      // The buttons of the first two lessons are crossed.
      const int button = lesson <= 2 ? 3 - lesson : lesson;
      // Lesson 1 checks button 2, lesson 2 button 1, and from lesson 3 on the numbers agree.
      ExpectWithinReach(*battle.FindChild(fmt::format("b_btn_ok_t{}", button)));
    }
  }
}

}  // namespace
}  // namespace sweetspot
