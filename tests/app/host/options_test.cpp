#include "app/host/options.h"

#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

namespace sweetspot {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class CommandLine : public testing::Test {
 protected:
  CommandLine() { setenv("XDG_DATA_HOME", "/data", true); }

  std::optional<Options> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "sweetspot");
    return ParseOptions(arguments, help);
  }

  std::ostringstream help;
};

TEST_F(CommandLine, PlainStartOpensTheGameInAWindow) {
  const Options options = Parse({}).value();
  EXPECT_EQ(options.scene, "Game");
  EXPECT_EQ(options.dataFolder, "/data/sweetspot");
  EXPECT_THAT(options.packageFolder, testing::EndsWith("/package"));
  EXPECT_FALSE(options.headless || options.frames);
}

TEST_F(CommandLine, EveryOptionArrives) {
  const Options options =
      Parse({"--data-dir", "d", "--package", "p", "--size", "300x500", "--seed", "7", "--scene",
             "s", "--headless", "--frames", "9", "--screenshot", "f.png", "--update-root", "u"})
          .value();
  EXPECT_EQ(options.dataFolder + options.packageFolder + options.scene + options.screenshot +
                options.updateRoot,
            "dpsf.pngu");
  EXPECT_EQ(options.screen, (ScreenSize{300, 500}));
  EXPECT_EQ(options.seed, 7);
  EXPECT_EQ(options.frames, 9);
  EXPECT_TRUE(options.headless);
}

TEST_F(CommandLine, HelpStartsNothing) {
  EXPECT_FALSE(Parse({"--help"}));
  EXPECT_THAT(help.str(), HasSubstr("--screenshot"));
}

TEST_F(CommandLine, ABadOptionIsNamedInOneLine) {
  for (const char* bad : {"--size=640", "--size=0x960", "--size=640x99999", "--frames=0",
                          "--frames=soon", "--seed=-1", "--volume", "--scene"}) {
    const std::string_view text = bad;
    const auto culprit = text.substr(text.find('=') + 1);
    EXPECT_THAT([&] { Parse({bad}); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(culprit), Not(HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace sweetspot
