/*
 * Checks where widgets end up, who their parent is and which class they are made as. Views are
 * built from short descriptors, then the screen, a value or the tree is changed and positions are
 * compared. Changes to the tree take effect at once, while a row places its members in the next
 * step, so those tests call Step before they look.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using Layout = WidgetTest;

TEST_F(Layout, RootIsAtLeastTheDesignSizeAndAnchoredWidgetsFollowIt) {
  Container& view = Show(R"("Main": {"size": [640, 960], "children": [
    {"name": "back", "shape": "rect", "fill": true},
    {"name": "corner", "image": "dot", "pos": [620, 950], "anchor": 1},
    {"name": "middle", "image": "dot", "at": [320, 480], "anchor": 0.5}]})");
  view.KeepRootSize();

  // The root keeps the screen's shape and is scaled so that 640 by 960 fits in. For 540 by 1200
  // the width decides: the scale is 540 / 640 = 0.84375, and 1200 / 0.84375 = 1422.2 is rounded up
  // to 1423. That rounding is why the checks below allow one pixel.
  const struct {
    ScreenSize screen;
    Vec2 size;
  } windows[] = {{{540, 1200}, {640, 1423}}, {{1280, 720}, {1707, 960}}, {{640, 960}, {640, 960}}};
  for (const auto& [screen, size] : windows) {
    device.SetScreen(screen);
    const Vec2 pixels(screen.width, screen.height);
    EXPECT_EQ(view.FindChild("back")->Size(), size);
    EXPECT_LT(glm::distance(view.FindChild("corner")->GlobalBounds().max, pixels), 1);
    EXPECT_LT(glm::distance(view.FindChild("middle")->GlobalBounds().Center(), pixels / 2.0f), 1);
  }
}

TEST_F(Layout, WidgetsTurnClockwiseAboutTheirPivot) {
  Container& view = Show(R"("Main": {"size": 400, "children": [
    {"name": "arm", "shape": "rect", "at": [200, 200], "size": [100, 20], "pivot": [0, 0.5],
     "rotation": 90, "scale": 2}]})");
  const auto arm = view.FindChild("arm");

  // The middle of the arm's right end lies 100 from the pivot, 200 after scaling. Turned clockwise
  // by 90 degrees it points down, from y 200 to 400.
  EXPECT_THAT(arm->LocalToGlobal({100, 10}), IsAt(200, 400));
  EXPECT_THAT(arm->GlobalToLocal({200, 400}), IsAt(100, 10));
}

TEST_F(Layout, AddingAChildAgainMovesIt) {
  auto &a = Widget::Make<Container>(), &b = Widget::Make<Container>(),
       &c = Widget::Make<Container>();
  root.AddChild(a);
  root.AddChild(b);
  root.AddChild(a);
  root.AddChildAt(c, 1);
  EXPECT_THAT(root.Children(), ElementsAre(&b, &c, &a));

  a.AddChild(c);
  // The container now belongs to a, so the root's call must leave it alone.
  root.RemoveChild(c);
  EXPECT_THAT(root.Children(), ElementsAre(&b, &a));
  EXPECT_EQ(c.Parent(), &a);
  // A widget can't be put into its own descendant, as the tree would become a ring.
  EXPECT_THROW(c.AddChild(a), std::logic_error);
}

TEST_F(Layout, ADetachedWidgetLivesUntilItIsDisposed) {
  const Handle<Container> view =
      Show(R"("Main": {"size": 100, "children": [{"name": "dot", "image": "dot"}]})");
  const auto dot = view->FindChild("dot");

  view->RemoveFromParent();
  Step(2);
  EXPECT_FALSE(dot->IsShown());
  root.AddChild(*view);
  EXPECT_TRUE(dot->IsShown());

  view->Dispose();
  EXPECT_FALSE(view);
  EXPECT_FALSE(dot);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Layout, AGroupHidesItsMembersAndCentresThoseThatArePresent) {
  Container& view = Show(R"("Main": {"size": 400, "children": [
    {"name": "row", "row": 40, "at": [200, 0], "group": [
      {"name": "no", "shape": "rect", "size": 100}, {"name": "yes", "shape": "rect", "size": 100}]}]})");
  const auto no = view.FindChild("no"), yes = view.FindChild("yes");
  Step();
  // Two widths of 100 and the gap of 40 make 240, centred on 200: the row starts at 80 and its
  // second member at 80 + 140 = 220. With one member left, it starts at 150.
  EXPECT_THAT(no->Position(), IsAt(80, 0));
  EXPECT_THAT(yes->Position(), IsAt(220, 0));

  no->RemoveFromParent();
  Step();
  EXPECT_THAT(yes->Position(), IsAt(150, 0));

  view.FindChild<Group>("row")->SetVisible(false);
  EXPECT_FALSE(yes->IsShown());
}

TEST_F(Layout, AProgressBarShowsItsShareAndTweensToANewOne) {
  Container& view = Show(R"(
    "Bar": {"kind": "progress", "size": [120, 20], "max": 300, "children": [
      {"name": "bar", "image": "frame", "pos": [10, 0], "size": [100, 20]},
      {"name": "title", "text": "{value}/{max}"}]},
    "Main": {"size": 400, "children": [{"name": "energy", "use": "Bar", "size": [220, 20], "value": 75}]})");
  const auto energy = view.FindChild<ProgressBar>("energy");
  const auto bar = energy->FindChild("bar");
  // The bar is used 100 wider than it was designed, so its full width grows from 100 to 200. A
  // value of 75 out of 300 fills a quarter of that, 50.
  EXPECT_EQ(bar->Size().x, 50);

  energy->TweenValue(225, 0.5);
  Step(15);
  EXPECT_EQ(energy->FindChild<Label>("title")->ShownText(), "150/300");

  // Stops the running tween, which would otherwise pull the bar back to 225 during the next steps.
  // The value is more than the maximum, so the bar is simply full.
  energy->SetValue(900);
  Step(30);
  EXPECT_EQ(bar->Size().x, 200);
}

class GoldButton : public Button {
 public:
  Handle<Label> title;

 private:
  // Looks the label up once the children exist. It lies in a nameless inner container and is found
  // all the same, whereas a search from the view does not enter the button.
  void OnConstructed() override { title = FindChild<Label>("title"); }
};

TEST_F(Layout, ARegisteredClassIsMadeAlsoInsideOtherComponents) {
  WidgetFactory& factory = WidgetFactory::Inst();
  // Has to come before Show, since the class is chosen when the button is made.
  factory.Register<GoldButton>("ui://pkgg1");
  Container& view = Show(R"(
    "Gold": {"id": "g1", "kind": "button", "size": 80, "children": [
      {"children": [{"name": "title", "text": "0", "style": "big", "fontSize": 40}]}]},
    "Main": {"size": 400, "children": [{"name": "buy", "use": "Gold", "title": "150"}]})");

  const auto title = view.FindChild<GoldButton>("buy")->title;
  EXPECT_EQ(title->Text(), "150");
  EXPECT_EQ(title->Style().fontSize, 40);
  EXPECT_EQ(title->TextColor(), Color(1, 0, 0, 1));
  EXPECT_FALSE(view.FindChild("title"));
  // A missing name gives an empty handle, but a widget of another class throws.
  EXPECT_THROW(view.FindChild<Label>("buy"), std::runtime_error);
  EXPECT_THROW(factory.Create<GoldButton>("Test", "Main"), std::runtime_error);

  factory.RemovePackage("Test");
  EXPECT_EQ(factory.ItemUrl("Test", "Gold"), "");
  EXPECT_THROW(factory.Create("Test", "Gold"), std::invalid_argument);
}

TEST_F(Layout, APackageWithABrokenDescriptorHasNoItems) {
  Define(R"("Main": {"size)");

  // The fault is logged once and the package stays known, only without files, so the failure shows
  // again when an item is asked for.
  EXPECT_EQ(errors.Take("is unreadable"), 1);
  EXPECT_TRUE(WidgetFactory::Inst().FindPackage("UI/Test")->Files().empty());
  EXPECT_THROW(WidgetFactory::Inst().Create("Test", "Main"), std::invalid_argument);
}

}  // namespace
}  // namespace sweetspot
