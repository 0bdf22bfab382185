/*
 * Steps an engine frame by frame through start-up, configuration, object deletion and frame-rate
 * display. The first fixture doubles as the application entry, so its hooks and the modules' Init
 * end in Work, which notes the frame in which each finished. A second, parameterised fixture
 * repeats the start-up on a debug and a non-debug device and reads the engine's log lines.
 */
#include "framework/engine/app_engine.h"

#include <gmock/gmock.h>

#include "framework/engine/app_version.h"
#include "framework/engine/fps_watcher.h"
#include "framework/engine/varnel_behaviour.h"
#include "framework/log.h"
#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/scene/scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"
#include "support/device_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Engine : public DeviceTest, public IAppEntry {
 public:
  Engine() : DeviceTest(OnOwnPackage()) {}

  Routine OnBeforeInit() override { return Work("before", 0); }
  Routine OnGameStart() override { return Work("start", 0); }

  // name is taken by value because the coroutine can outlive the caller's argument. With frames at
  // 0 it finishes without waiting.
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
    std::string_view FullTypeName() const override { return "Tests.Module"; }
    Engine& test;
    int wait;
  } slow(*this, 2), quick(*this, 0);

  const AppEngine& engine = AppEngine::New(SceneObject::Create(), this, {&slow, &quick});
  Step(2);
  EXPECT_FALSE(engine.IsInited());
  Step();
  // The entry hook ends in frame 1, slow waits two frames until 3, and quick starts only then,
  // finishing in the same frame as the game start.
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

  // The custom text lies over the defaults: .ab replaces .bytes, ProductRelPath falls through, and
  // New is added. A missing key throws here, whereas the static lookup above logs it.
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
  // 61 steps outlast both delays, so late survives because its Delete came after Quit.
  Step(61);
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
  EXPECT_EQ(destroyed, 1);
}

// An engine on a device of a developers' build, or of the player's.
class EngineBuild : protected TestFolders,
                    public RuntimeTest,
                    public testing::WithParamInterface<bool> {
 protected:
  // TestFolders is the first base, so the folders exist before the runtime is built and outlive
  // it.
  EngineBuild() {
    Runtime::Provide<Device, HeadlessDevice>(DeviceSetup{.persistentDataFolder = dataFolder.Path(),
                                                         .packageFolder = ownPackage.Path(),
                                                         .debugBuild = GetParam()});
    Log::SetLevel(LogLevel::Info);
  }
  ~EngineBuild() override { Log::SetLevel(LogLevel::Error); }

  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
  }

  // Declared before listening, so that the subscription ends before the vector it writes to is
  // destroyed.
  std::vector<std::string> lines;
  Subscription listening =
      EngineLog::Listen([this](LogChannel, std::string_view text) { lines.emplace_back(text); });
};

TEST_P(EngineBuild, OnlyADebugBuildShowsItsFrameRateAndLogsItsStartUp) {
  struct Module final : IModuleInitable {
    Routine Init() override { co_return; }
    std::string_view FullTypeName() const override { return "Tests.Module"; }
  } module;
  AppEngine::New(SceneObject::Create(), {&module});
  Step(2);
  // As a number, the flag is also the expected count: one line in a debug build, none otherwise.
  const int debug = GetParam();
  EXPECT_EQ(AppEngine::IsDebugBuild(), GetParam());
  EXPECT_EQ(Logged("Graphics: none"), debug);
  EXPECT_EQ(Logged("Init Module: #Tests.Module# Time:"), debug);
  EXPECT_EQ(static_cast<bool>(UiRoot::Inst().FindChild<Container>("__FPSCanvas__")), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, EngineBuild, testing::Bool());

TEST_F(Engine, FrameRateIsSmoothedEachStepAndAveragedEachHalfSecond) {
  UiRoot::Inst().SetDesignSize({640, 960});
  FpsWatcher watcher(0.5);
  // Four steps of an eighth of a second fill the half second.
  for (const double smoothed : {4.0, 6.0, 7.0, 7.5}) {
    // An eighth of a second means 8 frames a second, and each step moves the value half the way
    // there: 0, 4, 6, 7, 7.5.
    watcher.Update(0.125);
    EXPECT_EQ(watcher.Value(), smoothed);
  }
  EXPECT_THAT(watcher.Text(), MatchesRegex("Memory: [0-9]+\\.[0-9]{3}KB\nFPS_D: 8  FPS_S: 8"));
  // The text waits for the next thirtieth step.
  Step();
  watcher.Update(0.25);
  // A quarter of a second means 4, and half the way from 7.5 to 4 is 5.75.
  EXPECT_EQ(watcher.Value(), 5.75);
  EXPECT_THAT(watcher.Text(), testing::EndsWith("FPS_S: 8"));

  // Its canvas is 800 units across whatever the screen, and the text at its top left corner.
  device.SetScreen({1280, 1920});
  const Handle<Label> text =
      UiRoot::Inst().FindChild<Container>("__FPSCanvas__")->FindChild<Label>("FPSText");
  EXPECT_EQ(text->LocalToGlobal({0, 0}), Vec2(0, 0));
  // 1280 pixels over 800 units is a scale of 1.6, so 300 becomes 480 and 100 becomes 160.
  EXPECT_EQ(text->LocalToGlobal({300, 100}), Vec2(480, 160));
}

TEST(AppVersion, ParsesLenientlyAndComparesByItsNumbers) {
  EXPECT_EQ(AppVersion("1.2.3.x").ToString(), "1.2.3.0");
  // The fifth part is lower-cased, the sixth dropped and the rest kept.
  EXPECT_EQ(AppVersion("1.2.3.4.BETA.dropped.a.b").ToString(), "1.2.3.4.beta.a.b");
  EXPECT_GT(AppVersion("1.10"), AppVersion("1.9.9.9"));
  // Only the first two numbers are compared, so 3 against 9 does not matter.
  EXPECT_EQ(AppVersion("1.2.3.4").CompareTo(AppVersion("1.2.9"), 2), 0);
}

}  // namespace
}  // namespace sweetspot
