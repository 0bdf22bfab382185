/*
 * Runs the asset loaders on a small package that the fixture packs for itself: two ball templates
 * that refer to one leather material. A load either advances with Step and is looked at
 * afterwards, or is synchronous and has its result on return. Handles keep loaders in use; a
 * released one stays in the shared LoaderRegistry until Collect or the passing of time removes it,
 * so tests count the registry's entries to see what is still held. Failures are provoked by
 * deleting or altering packed files before a load.
 */
#include <gmock/gmock.h>

#include "framework/loaders/static_asset_loader.h"
#include "framework/loaders/texture_loader.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/core/clock.h"
#include "platform/io/files.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/drawing/material.h"
#include "platform/scene/scene_object.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

class Loaders : public OwnPackageTest {
 protected:
  // The member leather has an initialiser, which runs before this body, so both templates can
  // refer to it.
  Loaders() {
    PackTemplate("Ball/White", leather);
    PackTemplate("Ball/Gold", leather);
  }

  static Held<AssetFileLoader> Loaded(const std::string& path) {
    auto loader = AssetFileLoader::Load(path);
    // Four steps are enough for a template with its material and texture. The check below tells a
    // load that is still running from one that has failed.
    Step(4);
    EXPECT_TRUE(loader->IsCompleted());
    return loader;
  }

  static std::shared_ptr<Material> MaterialOf(const Held<AssetFileLoader>& loader) {
    // The cast throws std::bad_cast for an asset that is not a template; pass a loader that has
    // succeeded.
    return dynamic_cast<Template&>(*loader->ResultObject())
        .Instantiate()
        .Get<MeshView>()
        .SharedMaterial();
  }

  static int Bundles() { return LoaderRegistry::Inst().GetCount<AssetBundleLoader>(); }

  AssetRef leather = PackLeather();
};

TEST_F(Loaders, TemplatesShareWhatTheyDependOnUntilTheLastIsCollected) {
  auto white = Loaded("Ball/White.prefab");
  auto gold = Loaded("Ball/Gold.prefab");
  ASSERT_TRUE(white->IsSuccess() && gold->IsSuccess());
  EXPECT_EQ(MaterialOf(white), MaterialOf(gold));
  EXPECT_TRUE(MaterialOf(white)->TextureOf("_MainTex"));
  // Four bundles become three when white goes and none when gold follows: one belongs to each
  // template and two are shared.
  EXPECT_EQ(Bundles(), 4);

  white.Release();
  VarnelResourceModule::Collect();
  EXPECT_EQ(Bundles(), 3);
  gold.Release();
  VarnelResourceModule::Collect();
  EXPECT_EQ(Bundles(), 0);
  EXPECT_EQ(LoaderRegistry::Inst().GetCount<VarnelWWWLoader>(), 0);
}

TEST_F(Loaders, RequestsForOnePathShareALoaderAndAreAnsweredInOrder) {
  std::vector<int> answers;
  const auto ask = [&](int number) {
    return AssetFileLoader::Load("Ball/White.prefab", [&, number](bool isOk, const auto& asset) {
      // A failed or empty answer is noted as 0, so the expected 1, 2, 3 proves success as well as
      // order.
      answers.push_back(isOk && asset ? number : 0);
    });
  };
  const auto first = ask(1);
  const auto second = ask(2);
  EXPECT_EQ(first->RefCount(), 2);
  EXPECT_THAT(answers, ElementsAre());
  Step(4);
  // This loader has already finished, and the answer comes inside the call, as no step follows
  // before the check.
  const auto late = ask(3);
  EXPECT_THAT(answers, ElementsAre(1, 2, 3));
}

TEST_F(Loaders, ReleasedLoaderIsRevivedUntilTenScaledSecondsHavePassed) {
  const auto asset = Loaded("Ball/White.prefab")->ResultObject();
  Clock::SetTimeScale(0);
  // A step is a sixtieth of a second, so 700 steps exceed ten seconds, yet at time scale 0 they do
  // not age the loader. The 590 steps below make about 9.8 scaled seconds, and 20 more pass the
  // limit without a call to Collect.
  Step(700);
  EXPECT_EQ(AssetFileLoader::Load("Ball/White.prefab")->ResultObject(), asset);
  Clock::SetTimeScale(1);
  Step(590);
  EXPECT_EQ(LoaderRegistry::Inst().GetCount<AssetFileLoader>(), 1);
  Step(20);
  EXPECT_EQ(LoaderRegistry::Inst().GetCount<AssetFileLoader>(), 0);
}

TEST_F(Loaders, LoadThatWasGivenUpDoesNotSpoilTheNext) {
  Step();
  AssetFileLoader::Load("Ball/White.prefab").Release();
  Step(4);
  EXPECT_TRUE(Loaded("Ball/White.prefab")->IsSuccess());

  auto gold = AssetFileLoader::Load("Ball/Gold.prefab");
  Step();
  gold.Release();
  VarnelResourceModule::Collect();
  EXPECT_TRUE(Loaded("Ball/Gold.prefab")->IsSuccess());
}

TEST_F(Loaders, SynchronousLoadIsCompleteWhenItReturns) {
  const auto ball = VarnelResourceModule::LoadBundle("Ball/White.prefab");
  ASSERT_TRUE(ball->IsSuccess());
  EXPECT_TRUE(MaterialOf(ball)->TextureOf("_MainTex"));
  EXPECT_EQ(ball->ResultObject()->name, "white.prefab (Template)~Ball/White.prefab.bytes");

  EXPECT_TRUE(HotBytesLoader::Load("nothing.bin", LoaderMode::Sync)->IsError());
  EXPECT_EQ(errors.Take("[Not Found] StreamingAssetsPath Url Resource: nothing.bin"), 1);
}

TEST_F(Loaders, MissingCutOrCorruptBundleFailsWithAnError) {
  const auto file = BundleFile("ball/white.prefab.bytes");
  const std::string whole = Files::ReadText(file);
  const auto loads = [&] {
    const bool isOk = Loaded("Ball/White.prefab")->IsSuccess();
    // Collecting drops the loader just released, so that the next call reads the changed file
    // instead of reusing a result.
    VarnelResourceModule::Collect();
    EXPECT_EQ(errors.Take("") == 0, isOk);
    return isOk;
  };

  std::filesystem::remove(file);
  EXPECT_FALSE(loads());
  int refused = 0;
  for (std::size_t at = 0; at < whole.size(); at += 7) {
    SCOPED_TRACE(at);
    Write(file, whole.substr(0, at));
    EXPECT_FALSE(loads());
    std::string flipped = whole;
    // The exclusive or changes the byte whatever its value. A flip may go unnoticed, so refusals
    // are merely counted, while a shortened file has to fail at every length tried.
    flipped[at] ^= 0x55;
    Write(file, flipped);
    refused += !loads();
  }
  EXPECT_GT(refused, 0);
  Write(file, whole);
  EXPECT_TRUE(loads());
}

TEST_F(Loaders, MissingManifestFailsTheLoad) {
  std::filesystem::remove(BundleFile("Android"));
  EXPECT_TRUE(Loaded("Ball/White.prefab")->IsError());
  EXPECT_GT(errors.Take("Assert Failed! "), 0);
  errors.Take("");
}

TEST_F(Loaders, FailedDependencyDoesNotStopItsBundle) {
  std::filesystem::remove(BundleFile(leather.bundle));
  EXPECT_TRUE(Loaded("Ball/White.prefab")->IsSuccess());
  EXPECT_GT(errors.Take("leather.mat"), 0);
}

TEST_F(Loaders, FifteenRequestsRunAtOnceNewestFirst) {
  std::vector<Held<VarnelWWWLoader>> loaders;
  std::vector<int> order;
  for (int i = 0; i < 20; ++i) {
    const auto file = dataFolder / std::to_string(i);
    Write(file, "x");
    loaders.push_back(VarnelWWWLoader::Load("file://" + file.string(),
                                            [&, i](bool, auto) { order.push_back(i); }));
  }
  Step();
  // The first step starts the 15 newest requests, 19 down to 5; the second answers them in that
  // order, and 4 to 0 are through by the third.
  EXPECT_EQ(VarnelWWWLoader::WWWLoadingCount(), 15);
  Step();
  ASSERT_EQ(order.size(), 15u);
  EXPECT_EQ(order.front(), 19);
  EXPECT_EQ(order.back(), 5);
  Step();
  EXPECT_EQ(order.size(), 20u);
}

TEST_F(Loaders, CopyGoesWithItsLoader) {
  auto loader = StaticAssetLoader::Load("Ball/White.prefab", {}, LoaderMode::Sync);
  const Handle<SceneObject> copy = loader->TheAsset();
  ASSERT_TRUE(copy);
  loader.Release();
  VarnelResourceModule::Collect();
  Step();
  EXPECT_FALSE(copy);
}

TEST_F(Loaders, TextureLoaderRefusesOtherAssets) {
  const auto texture = TextureLoader::Load("Shared/Seams.png");
  const auto ball = TextureLoader::Load("Ball/White.prefab");
  Step(4);
  ASSERT_TRUE(texture->IsSuccess());
  EXPECT_EQ(texture->ResultObject()->Width(), 2);
  EXPECT_TRUE(ball->IsError());
  EXPECT_EQ(errors.Take("Is not OK: Ball/White.prefab"), 1);
}

TEST_F(Loaders, EveryRequestForAnEmptyUrlIsAnError) {
  for (int request = 0; request < 2; ++request) {
    EXPECT_TRUE(HotBytesLoader::Load("", LoaderMode::Sync)->IsError());
  }
  EXPECT_EQ(errors.Take("[HotBytesLoader:AutoNew]url为空"), 2);
  // The message above comes with both requests, but this one and the next just once, so the second
  // request does not repeat the search.
  EXPECT_EQ(errors.Take("尝试获取一个空的资源路径！"), 1);
  EXPECT_EQ(errors.Take("[Not Found] StreamingAssetsPath Url Resource: "), 1);
}

// Its clean-up throws when `fails` is set.
class Fragile final : public AbstractResourceLoader {
 public:
  explicit Fragile(bool fails) : fails_(fails) {}

 private:
  // Finishing here makes the loader complete from the start, so it can be released and collected
  // without a step.
  void Init() override { Finish(true); }
  void CleanUp() override {
    if (fails_) throw std::runtime_error("the clean-up fails");
  }

  bool fails_;
};

TEST_F(Loaders, ACleanUpThatThrowsLeavesTheOthersToBeCollected) {
  LoaderRegistry& registry = LoaderRegistry::Inst();
  registry.AutoNew<Fragile>("sound", LoaderSharing::Shared, false).Release();
  registry.AutoNew<Fragile>("broken", LoaderSharing::Shared, true).Release();
  // The newest goes first, and throws.
  VarnelResourceModule::Collect();
  // The exception is logged and does not leave Collect, and the broken loader is removed as well.
  EXPECT_EQ(errors.Take("the clean-up fails"), 1);
  EXPECT_EQ(registry.GetCount<Fragile>(), 0);
  EXPECT_FALSE(registry.HasUnusedLoaders());
}

}  // namespace
}  // namespace sweetspot
