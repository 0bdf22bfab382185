/*
 * Loads lists of resources through ResQueueLoadManager, which works through a list in order,
 * reports its items and then the end. The fixture notes these reports in heard: a URL, "no " and a
 * URL on failure, or "done".
 */
#include "framework/resources/res_queue_load_manager.h"

#include <gmock/gmock.h>

#include "framework/resources/res_manager.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

class LoadQueue : public OwnPackageTest {
 protected:
  void Load(const std::vector<std::string>& names) {
    ResQueueLoadManager::Items items;
    for (const std::string& name : names) items.push_back({ResLoadType::AB, name});
    queue.Load(
        items, [this] { heard.push_back("done"); },
        [this](const VOResLoadInfo& item) { heard.push_back("no " + item.URL); },
        [this](const VOResLoadInfo& item) { heard.push_back(item.URL); });
  }

  ResQueueLoadManager& queue = ResQueueLoadManager::Inst();
  std::vector<std::string> heard;
};

TEST_F(LoadQueue, ItemWithAMaterialAndATextureOfItsOwnTakesThreeSteps) {
  std::vector<std::string> names;
  for (int i = 0; i < 35; ++i) {
    names.push_back("Bat" + std::to_string(i));
    const AssetRef grain = PackTexture(names.back() + ".png");
    PackTemplate(names.back(),
                 Pack(names.back() + ".mat", MaterialData{.textures = {{"_MainTex", grain}}}));
  }
  Load(names);
  // Template, material and texture take a step each, so 35 items need 105 steps, and one more is
  // allowed.
  Step(3 * 35 + 1);
  names.push_back("done");
  EXPECT_EQ(heard, names);
  EXPECT_FALSE(queue.IsLoading());
}

TEST_F(LoadQueue, CachedAndLingeringItemsPassAtOnceHoweverMany) {
  PackTemplate("Ball");
  Load({"Ball"});
  Step(3);
  // Gone from the cache but not collected, the loader lingers, so the first Ball below is met
  // without a step. The large count would exhaust the stack if each item were started from inside
  // the answer to the one before.
  ResManager::Inst().ClearRes("Ball", ResLoadType::AB);
  heard.clear();

  Load(std::vector<std::string>(100'000, "Ball"));
  EXPECT_EQ(heard.size(), 100'001u);
  EXPECT_EQ(heard.back(), "done");
}

TEST_F(LoadQueue, FailureHaltsTheQueueAndKeepsItBusy) {
  PackTemplate("Ball");
  PackTemplate("Bat");
  Load({"Ball", "Car", "Bat"});
  Step(10);
  EXPECT_GT(errors.Take("ar.prefab"), 0);

  Load({"Bat"});
  queue.Unload({{ResLoadType::AB, "Ball"}});
  Step(10);
  // The failed Car keeps the queue busy, so both the Load and the Unload above are refused, and
  // Bat is not reached.
  EXPECT_EQ(errors.Take("ResQueueLoadManager is busy!"), 2);
  EXPECT_THAT(heard, ElementsAre("Ball", "no Car"));
  EXPECT_FALSE(ResManager::Inst().GetPrefabGO("Bat", ResLoadType::AB));
}

TEST_F(LoadQueue, ItemOfAStoppedQueueDoesNotAdvanceTheNext) {
  PackTemplate("Ball");
  PackTemplate("Bat", PackLeather());
  Load({"Ball"});
  queue.Stop();
  Load({"Bat"});
  Step(3);
  // Ball alone is loaded within three steps, but its answer is neither reported nor taken for that
  // of Bat, which needs a fourth step.
  EXPECT_THAT(heard, ElementsAre());
  Step();
  EXPECT_THAT(heard, ElementsAre("Bat", "done"));

  queue.Unload({{ResLoadType::AB, "Bat"}});
  EXPECT_FALSE(ResManager::Inst().GetPrefabGO("Bat", ResLoadType::AB));
}

}  // namespace
}  // namespace sweetspot
