/*
 * Exercises ResManager, which loads resources by URL and type, caches them and tells requesters
 * how it went. GetRes returns the cached resource or nothing, in which case the requester hears
 * the outcome; the fixture's requesters note the URL in heard, with "no " before it on failure.
 * ClearRes takes a resource out of the cache, and a collection afterwards lets go of what it kept
 * loaded. Tests pack their files before the first request, then advance the load with Step.
 */
#include "framework/resources/res_manager.h"

#include <gmock/gmock.h>

#include "framework/loaders/asset_file_loader.h"
#include "framework/resources/reloadable_settings.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/drawing/material.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widget_factory.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using enum ResLoadType;
using testing::ElementsAre;

class Resources : public OwnPackageTest {
 protected:
  NeedResourcePtr Requester() {
    return std::make_shared<LambdaNeedResource>(
        [this](const IResLoadMsg& msg) { heard.push_back(msg.URL()); },
        [this](const IResLoadMsg& msg) { heard.push_back("no " + msg.URL()); });
  }

  void Load(const std::string& url, ResLoadType type) {
    res.GetRes(url, type, Requester());
    Step(5);
  }

  void PackScreens(const std::string& name, std::string_view descriptor = kTwoAtlases) {
    Pack("FUI/" + name + "_fui.bytes", AsBytes(descriptor));
    PackTexture("FUI/" + name + "_atlas0.png");
    PackTexture("FUI/" + name + "_atlas1.png");
  }

  static constexpr std::string_view kTwoAtlases = R"({
    "id": "abcdefgh", "components": {}, "atlases": [[2, 1], [2, 1]],
    "pictures": {"coin": {"atlas": 1, "area": [0, 0, 2, 1], "scale": 1, "slice": [0, 0, 0, 0]}}})";

  ResManager& res = ResManager::Inst();
  std::vector<std::string> heard;
};

TEST_F(Resources, EachRequesterHearsOnceAndTheCacheAnswersLaterOnes) {
  PackTemplate("Ball");
  const auto eager = Requester();
  // eager is passed twice and a null requester is allowed: four requests lead to two calls, one
  // for eager and one for the third requester. The later request is met by the return value, and
  // its requester is not called.
  for (const auto& requester : {eager, eager, Requester(), NeedResourcePtr()}) {
    EXPECT_FALSE(res.GetRes("Ball", AB, requester));
  }
  Step(3);
  EXPECT_TRUE(res.GetRes("Ball", AB, Requester()));
  Step(3);
  EXPECT_THAT(heard, ElementsAre("Ball", "Ball"));
}

TEST_F(Resources, ThirdLoadWaitsForOneOfTheFirstTwo) {
  for (const char* name : {"A", "B", "C"}) PackTemplate(name);
  for (const char* name : {"A", "B", "C"}) res.GetRes(name, AB, Requester());
  // C waits without a loader of its own, hence two, and gets its turn without a further request.
  EXPECT_EQ(LoaderRegistry::Inst().GetCount<AssetFileLoader>(), 2);
  Step(3);
  EXPECT_THAT(heard, testing::UnorderedElementsAre("A", "B", "C"));
}

TEST_F(Resources, FailedLoadCachesNothingAndFailsAtOnceTheNextTime) {
  PackTemplate("Ball");
  Load("Nothing", AB);
  // Leaving out the first letter makes the check independent of its case.
  EXPECT_GT(errors.Take("othing.prefab"), 0);
  res.VarnelResourceModuleCollect();
  EXPECT_FALSE(res.GetRes("Nothing", AB, Requester()));
  EXPECT_THROW(res.GetNewPrefabGO("Nothing", AB), std::runtime_error);
  Load("Ball", AB);
  EXPECT_THAT(heard, ElementsAre("no Nothing", "no Nothing", "Ball"));
}

TEST_F(Resources, CopiesInheritTheScaleAndOutliveTheirTemplate) {
  PackTemplate("Ball", PackLeather());
  Load("Ball", AB);
  EXPECT_EQ(res.GetNewPrefabGO("Ball", AB, Vec3(1, 2, 3), 2).Position(), Vec3(1, 2, 3));
  SceneObject& plain = res.GetNewPrefabGO("Ball", AB);
  // This copy was requested without a scale and has 2 from the call before: the scale stays with
  // the template and reaches later copies.
  EXPECT_EQ(plain.LocalScale(), Vec3(2));

  // A weak pointer, because a strong one would itself keep the template alive and the check below
  // could not succeed.
  const std::weak_ptr original = res.GetPrefabGO("Ball", AB);
  res.ClearRes("Ball", AB);
  res.VarnelResourceModuleCollect();
  EXPECT_TRUE(original.expired());
  EXPECT_EQ(plain.Get<MeshView>().SharedMaterial()->TextureOf("_MainTex")->Pixels().width, 2);
}

TEST_F(Resources, StreamsYieldAStepAfterTheResourceIsThere) {
  PackTemplate("Car");
  std::vector<Vec3> cars;
  const auto park = [&](Vec3 place) {
    return res.GetNewGameObjectAsObservable("Car", AB, place)
        .Subscribe([&](const Handle<SceneObject>& car) { cars.push_back(car->Position()); });
  };
  const auto loading = park(kUp);
  Step(3);
  const auto cached = park(kRight);
  // Disposed before the next step, so this copy must not be made: the object count below grows by
  // one, for the copy at kRight.
  park(-kUp).Dispose();
  EXPECT_THAT(cars, ElementsAre(kUp));
  const auto objects = Scene::Current().ObjectCount();
  Step();
  EXPECT_THAT(cars, ElementsAre(kUp, kRight));
  EXPECT_EQ(Scene::Current().ObjectCount(), objects + 1) << "no copy is there before its delivery";

  std::exception_ptr failure;
  const auto failing = res.GetResAsObservable<Template>("Bus", AB).Subscribe(
      [] { FAIL(); }, [&](std::exception_ptr error) { failure = error; });
  Step(3);
  ASSERT_TRUE(failure);
  EXPECT_THAT([&] { std::rethrow_exception(failure); },
              testing::ThrowsMessage<std::runtime_error>("load res Buserror"));
  errors.Take("");
}

TEST_F(Resources, BinaryFilesAndSettingsAnswerInsideTheRequest) {
  struct OneTable : IReloadableSettings, ISettingsList {
    // A Config request reloads once. The first takes the rows from 2 to 1 and succeeds; the second
    // takes them to 0, and a table without rows counts as a failure that names it.
    void ReloadAll() override { --rows; }
    int Count() const override { return rows; }
    std::vector<IReloadableSettings*> SettingsList() override { return {this}; }
    int rows = 2;
  };
  Runtime::Provide<ISettingsList, OneTable>();
  Write(AssetFile("Bin/map.bin"), "xyz");

  // No step is taken in this test. The request returns nothing, yet by then the requester has been
  // called and the file is cached for the next line.
  EXPECT_FALSE(res.GetRes("map", BinSync, Requester()));
  EXPECT_EQ(dynamic_cast<DataAsset&>(*res.GetRes("map", BinSync)).Text(), "xyz");
  res.GetRes("all", Config, Requester());
  res.GetRes("all", Config, Requester());
  EXPECT_THAT(heard, ElementsAre("map", testing::Not(testing::StartsWith("no ")),
                                 testing::MatchesRegex("no .*OneTable")));
}

TEST_F(Resources, UiPackageComesWithItsAtlasesAndGoesWhenCleared) {
  PackScreens("Shop");
  Load("Shop", UI);
  EXPECT_THAT(heard, ElementsAre("Shop"));
  // The package itself must keep its atlas loaded, or this collection would take the texture away.
  res.VarnelResourceModuleCollect();
  const auto coin = WidgetFactory::Inst().FindCutout(res.GetUIItemURL("coin", "Shop"));
  EXPECT_TRUE(coin && coin->texture);

  res.ClearRes("Shop", UI);
  res.VarnelResourceModuleCollect();
  EXPECT_FALSE(WidgetFactory::Inst().FindPackage("Shop"));
  EXPECT_EQ(LoaderRegistry::Inst().GetCount<AssetFileLoader>(), 0);
}

TEST_F(Resources, UiPackageFailsWithItsDescriptorOrAnAtlas) {
  PackScreens("Garbled", "{");
  PackScreens("Bare");
  // Absent was not packed, Garbled has a descriptor that breaks off after its brace, and Bare
  // lacks one of its two atlases. None of them may leave a package behind.
  std::filesystem::remove(BundleFile("fui/bare_atlas0.png.bytes"));
  for (const char* name : {"Absent", "Garbled", "Bare"}) {
    Load(name, UI);
    EXPECT_FALSE(WidgetFactory::Inst().FindPackage(name));
    EXPECT_GT(errors.Take(""), 0);
  }
  EXPECT_THAT(heard, ElementsAre("no Absent", "no Garbled", "no Bare"));
}

TEST_F(Resources, LoadsInFlightEndWithTheRuntime) {
  PackScreens("Shop");
  for (const char* name : {"A", "B"}) PackTemplate(name, PackLeather());
  res.GetRes("Shop", UI, Requester());
  const auto stream = res.GetResAsObservable<Template>("A", AB);
  res.GetRes("B", AB, Requester());
  // The loads are unfinished when the test ends; the fixture has to be taken down with them
  // pending.
  Step(2);
  EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace sweetspot
