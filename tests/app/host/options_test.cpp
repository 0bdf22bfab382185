#include "app/host/options.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/environment.h"

namespace sweetspot {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kValueOptions[] = {"--data-dir",   "--package",    "--size",
                                         "--seed",       "--scene",      "--frames",
                                         "--screenshot", "--update-root"};

class CommandLine : public testing::Test {
 protected:
  std::optional<Options> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "sweetspot");
    return ParseOptions(arguments, help);
  }

  const Subscription dataHome = ChangeEnvironment({{"XDG_DATA_HOME", "/data"}});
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
                          "--frames=soon", "--frames=9223372036854775808", "--seed=-1",
                          "--seed=18446744073709551616", "--volume", "--scene"}) {
    const std::string_view text = bad;
    const auto culprit = text.substr(text.find('=') + 1);
    EXPECT_THAT([&] { Parse({bad}); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(culprit), Not(HasSubstr("\n")))));
  }
}

TEST_F(CommandLine, ANumberOutOfRangeNamesTheRange) {
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).value().seed, 18446744073709551615u);
  EXPECT_THAT([&] { Parse({"--seed=-1"}); },
              ThrowsMessage<std::exception>(HasSubstr("from 0 to 18446744073709551615")));
  EXPECT_THAT([&] { Parse({"--frames=0"}); },
              ThrowsMessage<std::exception>(HasSubstr("from 1 to 9223372036854775807")));
}

TEST_F(CommandLine, AValueIsNeverTakenFromTheNextOption) {
  for (const std::string option : kValueOptions) {
    EXPECT_THAT(
        [&] {
          Parse({option.c_str(), "--headless", "--frames", "10"});
        },
        ThrowsMessage<std::exception>(
            AllOf(StartsWith(option + ": "), HasSubstr("missing before --headless"))));
    EXPECT_THAT(
        [&] {
          Parse({"--headless", option.c_str()});
        },
        ThrowsMessage<std::exception>(StartsWith(option + ": ")));
  }
  // Given with "=", a value that looks like an option is the player's choice.
  EXPECT_EQ(Parse({"--data-dir=--odd", "--headless"}).value().dataFolder, "--odd");
}

TEST_F(CommandLine, NothingAfterTheEqualsSignIsAnEmptyValue) {
  const auto failure = [&](std::vector<const char*> arguments) -> std::string {
    try {
      Parse(std::move(arguments));
    } catch (const std::exception& reason) {
      return reason.what();
    }
    return "";
  };
  for (const std::string option : kValueOptions) {
    SCOPED_TRACE(option);
    const std::string withEquals = option + "=";
    EXPECT_EQ(failure({withEquals.c_str(), "--frames", "10"}),
              failure({option.c_str(), "", "--frames", "10"}));
  }
  // A folder or a file needs a name; a scene or a server is taken as given.
  for (const char* option : {"--data-dir=", "--package=", "--screenshot="}) {
    EXPECT_THAT(failure({option, "--frames", "10"}), testing::EndsWith("has no name"));
  }
  const Options options = Parse({"--scene=", "--update-root=", "--frames", "10"}).value();
  EXPECT_EQ(options.scene + options.updateRoot, "");
  EXPECT_EQ(options.frames, 10);
}

}  // namespace
}  // namespace sweetspot
