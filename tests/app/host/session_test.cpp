/*
 * Runs the host from its options to its exit and checks what shows from outside. Each test edits
 * the fixture's options, then either builds a Session to look into a live run or calls RunProgram
 * for a complete one. Edits last for the rest of the test, so later steps build on earlier ones.
 */
#include "app/host/session.h"

#include <csignal>

#include <gmock/gmock.h>

#include "app/host/program.h"
#include "platform/core/random.h"
#include "platform/device/quit_signals.h"
#include "platform/scene/scene.h"
#include "support/environment.h"
#include "support/gl_driver.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace sweetspot {
namespace {

using testing::HasSubstr;

// Writes its life cycle calls into a string it only refers to, so that string has to outlive the
// session.
class Witness final : public Component {
 public:
  explicit Witness(std::string& diary) : diary_(diary) {}

 private:
  void OnPause(bool paused) override { diary_ += paused ? "pause " : "resume "; }
  void OnQuit() override { diary_ += "quit "; }
  void OnDestroy() override { diary_ += "destroy"; }

  std::string& diary_;
};

class Application : public testing::Test {
 protected:
  void ExpectRefusal(const char* reason) {
    EXPECT_THAT([&] { RunProgram(options); },
                testing::ThrowsMessage<std::exception>(HasSubstr(reason)));
  }

  LoggedErrors errors;
  TempFolder folder;
  Options options{.dataFolder = folder / "data",
                  .packageFolder = PackageFolder(),
                  .headless = true,
                  .frames = 3};
};

TEST_F(Application, PauseAndQuitReachTheScene) {
  std::string diary;
  {
    options.scene = "Witness";
    // The inner block ends the session before the diary is compared: its end adds "quit destroy"
    // to the "pause resume" of the two SetPaused calls.
    Session session(options);
    Scene::Current().Register("Witness", [&] { SceneObject::Create().Add<Witness>(diary); });
    session.Start();
    Runtime::Get<Device>().SetPaused(true);
    Runtime::Get<Device>().SetPaused(false);
  }
  EXPECT_EQ(diary, "pause resume quit destroy");
}

TEST_F(Application, TheSeedDecidesChance) {
  const auto firstDraw = [&](int seed) {
    options.seed = seed;
    const Session session(options);
    return Random::Shared().Int(0, 1'000'000);
  };
  EXPECT_EQ(firstDraw(1), firstDraw(1));
  EXPECT_NE(firstDraw(1), firstDraw(2));
}

TEST_F(Application, RunsAsADebugBuildOnlyWhenItsOptionsSaySo) {
  const auto isDebugBuild = [&](bool asked) {
    options.debugBuild = asked;
    const Session session(options);
    return Runtime::Get<Device>().IsDebugBuild();
  };
  EXPECT_FALSE(isDebugBuild(false));
  EXPECT_TRUE(isDebugBuild(true));
}

TEST_F(Application, HeadlessRunWritesItsLastFrame) {
  ForgiveGlDriverLeaks();
  options.screenshot = folder / "last.png";
  EXPECT_EQ(RunProgram(options), 0);
  EXPECT_TRUE(std::filesystem::exists(options.screenshot));
}

TEST_F(Application, SaysWhyItCannotRun) {
  options.scene = "Moon";
  ExpectRefusal("Moon");

  // The unknown scene is still set here, and the hidden display still holds below, so the expected
  // messages also show which fault is reported first.
  options.headless = false;
  const Subscription hidden = HideDisplay();
  ExpectRefusal("No display");

  options.packageFolder = folder / "nowhere";
  ExpectRefusal("No application package");
}

TEST_F(Application, SignalsAskForAnOrderlyQuit) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // A new object for each signal has to start with nothing arrived. std::raise returns only
    // after the handler has run, so the result can be read at once.
    const QuitSignals signals;
    EXPECT_FALSE(signals.Arrived());
    std::raise(signal);
    EXPECT_TRUE(signals.Arrived());
  }
}

}  // namespace
}  // namespace sweetspot
