/*
 * Runs a headless device over a package folder and a data folder of the test's own, and checks
 * what the game would notice: touches, exit code, identifier, the Java side and the name of the GL
 * driver. The fixture fills the package before each test with one asset and one file outside the
 * assets. Touches are queued first and reach their listeners only when Step runs the loop.
 */
#include "support/device_test.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/device/gl_window.h"
#include "support/gl_driver.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Phone : public DeviceTest {
 protected:
  Phone() : DeviceTest(OnOwnPackage{}) {
    std::filesystem::create_directories(ownPackage / "assets/Texts");
    std::ofstream(ownPackage / "assets/Texts/hello.txt") << "hello";
    // Lies beside the assets folder, so that a path which climbs out of it would find a real file.
    std::ofstream(ownPackage / "secret.txt") << "secret";
  }

  // Builds a second device over the given data folder and the same package, as a restart would,
  // and keeps only its identifier.
  std::string IdAfterRestart(const TempFolder& data) {
    return HeadlessDevice({data.Path(), ownPackage.Path()}).UniqueId();
  }
};

TEST_F(Phone, TouchesArriveInOrderBeforeTheStepsUpdate) {
  std::vector<std::string> heard;
  const auto updates = Loop::Attach(Phase::Update, [&] { heard.push_back("update"); });
  const auto touches = device.touched.Listen([&](const Touch& touch) {
    heard.push_back(touch.phase == TouchPhase::Began ? "down" : "up");
    // Thrown on the press, so the release that follows shows that a failing listener costs no
    // later touch.
    if (touch.phase == TouchPhase::Began) throw std::runtime_error("clumsy listener");
  });

  device.QueueTap({10, 20});
  EXPECT_TRUE(heard.empty());
  Step(2);

  // Both halves of the tap come in the first of the two steps, ahead of its update; the second
  // step adds an update alone.
  EXPECT_THAT(heard, ElementsAre("down", "up", "update", "update"));
  EXPECT_EQ(errors.Take("clumsy listener"), 1);
}

TEST_F(Phone, AFailureCodeSurvivesALaterPlainQuit) {
  device.RequestQuit(3);
  // Asks without a code; that must not replace the 3 already set.
  device.RequestQuit();
  EXPECT_EQ(device.ExitCode(), 3);
}

TEST_F(Phone, IdentifierStaysWithTheDataFolder) {
  EXPECT_THAT(device.UniqueId(), MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(IdAfterRestart(dataFolder), device.UniqueId());
  // The temporary folder lives until the end of the whole expression, so the device can write to
  // it; a new folder means a new identifier.
  EXPECT_NE(IdAfterRestart(TempFolder()), device.UniqueId());

  // Overwrites the stored identifier with a text too short to be one; the next start must still
  // come up with 32 hex digits.
  std::ofstream(dataFolder / "device_id") << "cut";
  EXPECT_THAT(IdAfterRestart(dataFolder), MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(Phone, JavaSideReadsAssetsAndHidesTheSplash) {
  JavaBridge& java = device.Java();
  EXPECT_EQ(java.CallHelper("isAssetExists", "Texts/hello.txt"), JavaValue(true));
  EXPECT_EQ(java.CallHelper("getAssetBytes", "Texts/hello.txt"), JavaValue(ToBytes("hello")));
  EXPECT_EQ(java.CallHelper("getAssetString", "Texts/hello.txt"), JavaValue(std::string("hello")));
  // An unknown method throws, unlike a missing asset, which gives false or an empty value.
  EXPECT_THROW(java.CallHelper("deleteAsset", "Texts/hello.txt"), std::invalid_argument);

  EXPECT_TRUE(java.IsSplashShown());
  java.CallActivity("HideSplash");
  EXPECT_FALSE(java.IsSplashShown());
}

TEST(GlWindows, NameTheirDriverAsItNamesItself) {
  ForgiveGlDriverLeaks();
  EXPECT_THAT(GlWindow::Offscreen()->DriverVersion(),
              MatchesRegex(R"(OpenGL ES 3\.[0-9].* \[.+\])"));
}

TEST_F(Phone, JavaSideFindsNothingOutsideTheAssets) {
  // "Texts" is a folder and not an asset, and "Texts/../../secret.txt" climbs from Texts over
  // assets into the package. The last path has 20 characters with a null after the 15th: read as a
  // C string it would shrink to the name of the real asset.
  for (const std::string& path : std::vector<std::string>{
           "missing.txt", "Texts", "", "../secret.txt", "Texts/../../secret.txt",
           ownPackage / "secret.txt", std::string("Texts/hello.txt\0.png", 20)}) {
    EXPECT_EQ(device.Java().CallHelper("isAssetExists", path), JavaValue(false)) << path;
    EXPECT_EQ(device.Java().CallHelper("getAssetBytes", path), JavaValue()) << path;
  }
}

}  // namespace
}  // namespace sweetspot
