/*
 * Drives a recycling list through scrolling, a grid layout, insertion, removal, touch and a
 * missing template, and judges it by the letters its items show. The fixture packs an item and a
 * list, loads the list and keeps the letters in `data`. The fill callback reads `data` whenever
 * the list writes an item, so a test changes `data` first and tells the list afterwards.
 */
#include "ui/recycling/zv_ui_warp_content.h"

#include <gmock/gmock.h>

#include <map>

#include "framework/loaders/static_asset_loader.h"
#include "platform/core/engine_log.h"
#include "platform/scene/controls/touch_dispatcher.h"
#include "platform/scene/scene_object.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

// A list of letters in a view of 200 x 600, loaded from its template.
class RecyclingList : public OwnPackageTest {
 protected:
  RecyclingList() {
    RegisterRecyclingList();
    // Packed before the list, whose properties need this item's bundle and name.
    const AssetRef item = Pack("Item.prefab", TemplateData{.nodes = {{.text = TextData()}}});
    const auto size = Property::Of({Property::Of(200.0), Property::Of(600.0)});
    const ComponentData area{"Area", Property().Set("size", size)};
    const Property parts = Property()
                               .Set("scrollView", Property::Of(""))
                               .Set("content", Property::Of("Content"))
                               .Set("itemTemplate", Property()
                                                        .Set("bundle", Property::Of(item.bundle))
                                                        .Set("name", Property::Of(item.name)));
    Pack("List.prefab",
         TemplateData{
             .nodes = {{.components = {area, {"ScrollView", parts}, {"ZvUIWarpContent", parts}}},
                       {.name = "Content", .parent = 0, .components = {area}}}});
    loader = StaticAssetLoader::Load("List.prefab");
    Step(4);
    list = loader->TheAsset()->Get<ZvUIWarpContent>();
  }

  void Show(std::string letters) {
    data = std::move(letters);
    // Notes each letter it writes, so that a test can tell a refilled item from one left alone.
    const auto fill = [this](SceneObject& item, int index) {
      filled += item.Get<Text3D>().text = data.substr(index, 1);
    };
    list->Init(
        data.size(), fill, [this](int line) { bottoms.push_back(line); }, true);
  }

  void ScrollTo(Vec2 position) {
    filled.clear();
    list->content->SetLocalPosition({position, 0});
    Step();
  }

  // What the items in use say, in the order of their entries.
  std::string Shown() const {
    // Sorts by entry and keeps duplicates: two items on the same entry would both show up in the
    // text.
    std::multimap<int, std::string> texts;
    for (const auto* item : list->content->FindAllInTree<ZvUIWarpContentItem>()) {
      // A negative index marks an item that holds no entry.
      if (item->Index() >= 0) texts.emplace(item->Index(), item->Object().Get<Text3D>().text);
    }
    std::string shown;
    for (const auto& [index, text] : texts) shown += text;
    return shown;
  }

  const std::vector<SceneObject*>& Items() const { return list->content->Children(); }

  Held<StaticAssetLoader> loader;
  Handle<ZvUIWarpContent> list;
  std::string data;
  std::string filled;
  std::vector<int> bottoms;
};

TEST_F(RecyclingList, ScrollingReusesTheItemsThatLeave) {
  Show("abcdefghij");
  ScrollTo({0, 450});
  // Rows are 180 high, so 450 hides two whole rows and c comes first. Only f and g are written,
  // into the items that a and b gave up.
  EXPECT_EQ(Shown() + " " + filled, "cdefg fg");
  EXPECT_EQ(Items().size(), 5);

  ScrollTo({0, 1400});
  // 1400 / 180 is between 7 and 8, which puts h, index 7, on top. Three letters need three of the
  // five items; the other two are parked at y 2000.
  EXPECT_EQ(Shown(), "hij");
  EXPECT_THAT(bottoms, ElementsAre(11));
  EXPECT_EQ(std::ranges::count(Items(), Vec3(0, 2000, 0), &SceneObject::LocalPosition), 2);

  Show("xy");
  EXPECT_EQ(Shown(), "xy");
  EXPECT_EQ(Items().size(), 5);
  EXPECT_TRUE(!list->IsNeedInit(2) && list->IsNeedInit(3));
}

TEST_F(RecyclingList, AHorizontalGridFillsColumnByColumn) {
  list->arrangement = ZvUIWarpContent::Arrangement::Horizontal;
  list->maxPerLine = list->viewCount = 2;
  list->cellWidthSpace = list->paddingTop = 10;
  Show("abcdefg");
  // Seven letters, two to a column, make four columns: 4 * 200 + 3 * 10 = 830.
  EXPECT_EQ(list->content->Get<Area>().size, Vec2(830, 600));
  // Entry 5 is in column 2, row 1: x is 2 * (200 + 10) and y is -(10 + 180).
  EXPECT_EQ(list->GetLocalPositionByIndex(5), Vec3(420, -190, 0));
  ScrollTo({-430, 0});
  EXPECT_EQ(Shown(), "efg");
}

TEST_F(RecyclingList, EntriesComeAndGo) {
  const auto insert = [&](int index, char letter) {
    data.insert(index, 1, letter);
    list->AddItem(index);
  };
  const auto erase = [&](int index) {
    data.erase(index, 1);
    list->DelItem(index);
  };
  Show("");
  for (const char letter : std::string("gfedcba")) insert(0, letter);
  EXPECT_EQ(Shown(), "abcde");
  erase(1);
  erase(1);
  EXPECT_EQ(Shown(), "adefg");
  erase(4);
  // Four entries are left, so 4 is too high to delete and 5 too high to insert; neither call
  // changes the list.
  list->DelItem(4);
  list->AddItem(5);
  EXPECT_EQ(Shown(), "adef");
  EXPECT_EQ(Items().size(), 4);

  data = "ADEF";
  list->RefreshItem(1);
  EXPECT_EQ(Shown(), "aDef");
  list->RefreshShowItems();
  EXPECT_EQ(Shown(), "ADEF");
}

TEST_F(RecyclingList, AFingerDragsIt) {
  SceneObject& eye = SceneObject::Create();
  eye.SetPosition({100, -300, -480 * std::sqrt(3.0f)});  // where a unit is a pixel
  eye.Add<Camera>();
  eye.Add<TouchDispatcher>();
  eye.Add<TouchFeed>();
  Show("abcdefghij");
  const auto dragUp = [&](float x) {
    device.QueueTouch({TouchPhase::Began, {x, 700}});
    device.QueueTouch({TouchPhase::Moved, {x, 250}});
    device.QueueTouch({TouchPhase::Ended, {x, 250}});
    Step();
  };
  dragUp(100);
  EXPECT_EQ(Shown(), "abcde");
  // The eye is at x 100, the middle of the view. On a screen 640 wide, 320 therefore hits the
  // middle, while 100 lands 220 units to its left and misses the list.
  dragUp(320);
  EXPECT_EQ(Shown(), "cdefg");
}

TEST_F(RecyclingList, ShowsTheDebugLogOrSaysWhatItLacks) {
  ShowDebugLogIn(*list);
  EngineLog::Info("one ");
  EngineLog::Info("two");
  Step();
  EXPECT_EQ(Shown(), "one two");

  list->itemTemplate = nullptr;
  Show("abc");
  EXPECT_EQ(errors.Take("item template false"), 1);
  // The refused `Init` leaves the count at the two log lines instead of taking the three letters.
  EXPECT_EQ(list->DataCount(), 2);
}

}  // namespace
}  // namespace sweetspot
