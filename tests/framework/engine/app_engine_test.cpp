#include "framework/engine/app_engine.h"

#include <gmock/gmock.h>

#include "framework/engine/app_version.h"
#include "framework/engine/varnel_behaviour.h"
#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "support/device_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

class Engine : public DeviceTest, public IAppEntry {
 public:
  Engine() : DeviceTest(OnOwnPackage()) {}

  Routine OnBeforeInit() override { return Work("before", 0); }
  Routine OnGameStart() override { return Work("start", 0); }

  Routine Work(std::string name, int frames) {
    while (frames-- > 0) co_await NextFrame();
    done.push_back(name + " " + std::to_string(Clock::Frame()));
  }

  std::vector<std::string> done;
};

TEST_F(Engine, ModulesStartInOrderEachAfterTheOneBefore) {
  struct Module final : IModuleInitable {
    Module(Engine& owner, int frames) : test(owner), wait(frames) {}
    Routine Init() override { return test.Work("module", wait); }
    Engine& test;
    int wait;
  } slow(*this, 2), quick(*this, 0);

  const AppEngine& engine = AppEngine::New(SceneObject::Create(), this, {&slow, &quick});
  Step(2);
  EXPECT_FALSE(engine.IsInited());
  Step();
  EXPECT_THAT(done, ElementsAre("before 1", "module 3", "module 3", "start 3"));
  EXPECT_TRUE(engine.IsInited());

  SceneObject::Create().Add<AppEngine>();
  Step();
  EXPECT_EQ(errors.Take("Duplicated Instance Engine!!!"), 1);
  EXPECT_GT(errors.Take("Assert Failed! "), 0);
}

TEST_F(Engine, ConfigurationIsTheDefaultsUnderTheCustomText) {
  EXPECT_EQ(AppEngine::GetConfig(VarnelDefaultConfigs::AssetBundleExt), ".bytes");
  EXPECT_FALSE(AppEngine::GetConfig("Tolvane.Lua", "LuaPath"));
  EXPECT_EQ(errors.Take("Cannot get config, section: Tolvane.Lua, key: LuaPath"), 1);

  const EngineConfigs custom("[Varnel]\nAssetBundleExt = .ab\n[New]\nKey = 1\n");
  EXPECT_EQ(custom.GetConfig("Varnel", "AssetBundleExt"), ".ab");
  EXPECT_EQ(custom.GetConfig("Varnel", "ProductRelPath"), "Product");
  EXPECT_EQ(custom.GetConfig("New", "Key"), "1");
  EXPECT_THROW(custom.GetConfig("New", "Other"), std::out_of_range);
}

TEST_F(Engine, BehaviourDeletesItsObjectUnlessTheApplicationQuits) {
  const Handle<VarnelBehaviour> early = SceneObject::Create().Add<VarnelBehaviour>();
  const Handle<VarnelBehaviour> late = SceneObject::Create().Add<VarnelBehaviour>();
  int destroyed = 0;
  const Subscription counting =
      VarnelBehaviour::StaticDestroyEvent().Listen([&](VarnelBehaviour&) { ++destroyed; });
  early->Delete(1);
  Scene::Current().Quit();
  late->Delete(1);
  Step(61);
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
  EXPECT_EQ(destroyed, 1);
}

TEST(AppVersion, ParsesLenientlyAndComparesByItsNumbers) {
  EXPECT_EQ(AppVersion("1.2.3.x").ToString(), "1.2.3.0");
  EXPECT_EQ(AppVersion("1.2.3.4.BETA.dropped.a.b").ToString(), "1.2.3.4.beta.a.b");
  EXPECT_GT(AppVersion("1.10"), AppVersion("1.9.9.9"));
  EXPECT_EQ(AppVersion("1.2.3.4").CompareTo(AppVersion("1.2.9"), 2), 0);
}

}  // namespace
}  // namespace sweetspot
