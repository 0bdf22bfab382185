/*
 * Checks how a command line becomes Options, or a refusal of one line, without starting the game.
 * The fixture's Parse puts a program name in front and hands the words to ParseOptions, which
 * gives a value, gives nothing after a call for help, or throws with the message that these tests
 * compare. They try each option with its value apart and joined by "=", then the edges: limits of
 * numbers, missing and empty values, single dashes and a lone "--".
 */
#include "app/host/options.h"

#include <sstream>

#include <gmock/gmock.h>

#include "support/environment.h"

namespace sweetspot {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// The options that need a value; --headless and the two forms of help take none. The tests that
// loop over this list cover a new option once it is added here.
constexpr const char* kValueOptions[] = {"--data-dir",   "--package",    "--size",
                                         "--seed",       "--scene",      "--frames",
                                         "--screenshot", "--update-root"};

class CommandLine : public testing::Test {
 protected:
  std::optional<Options> Parse(std::vector<const char*> arguments) {
    // ParseOptions expects the whole command line, whose first word is the program's own name.
    arguments.insert(arguments.begin(), "sweetspot");
    return ParseOptions(arguments, help);
  }

  // Held as long as the fixture, so the default data folder is /data/sweetspot on whatever machine
  // the tests run.
  const Subscription dataHome = ChangeEnvironment({{"XDG_DATA_HOME", "/data"}});
  std::ostringstream help;
};

TEST_F(CommandLine, PlainStartOpensTheGameInAWindow) {
  const Options options = Parse({}).value();
  EXPECT_EQ(options.scene, "Game");
  EXPECT_EQ(options.dataFolder, "/data/sweetspot");
  EXPECT_THAT(options.packageFolder, EndsWith("/package"));
  EXPECT_FALSE(options.headless || options.frames);
}

TEST_F(CommandLine, EveryOptionArrivesInEitherForm) {
  const std::vector<const char*> given = {
      "--data-dir",   "d",           "--package",     "p",
      "--size",       "300x500",     "--seed",        "7",
      "--scene",      "VersionTest", "--frames",      "9",
      "--screenshot", "f.png",       "--update-root", "https://u.example/v1"};
  // Owns the text that withEquals points into. It is filled completely before a pointer is taken,
  // since a growing vector moves its strings and would leave the earlier pointers dangling.
  std::vector<std::string> joined;
  for (std::size_t at = 0; at < given.size(); at += 2) {
    joined.push_back(std::string(given[at]) + "=" + given[at + 1]);
  }
  std::vector<const char*> withEquals = {"--headless"};
  for (const std::string& each : joined) withEquals.push_back(each.c_str());
  std::vector<const char*> apart = given;
  apart.push_back("--headless");

  for (const auto& arguments : {apart, withEquals}) {
    const Options options = Parse(arguments).value();
    // Four values in one comparison: "d", "p", "VersionTest" and "f.png" run together, so a value
    // that lands in the wrong field changes the text.
    EXPECT_EQ(options.dataFolder + options.packageFolder + options.scene + options.screenshot,
              "dpVersionTestf.png");
    EXPECT_EQ(options.updateRoot, "https://u.example/v1");
    EXPECT_EQ(options.screen, (ScreenSize{300, 500}));
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.frames, 9);
    EXPECT_TRUE(options.headless);
  }
}

TEST_F(CommandLine, HelpStartsNothing) {
  for (const char* asked : {"--help", "-h"}) {
    // Drops the text of the pass before, so that -h has to print the help itself.
    help.str("");
    // An empty result tells the caller to start nothing, even with --headless given first.
    EXPECT_FALSE(Parse({"--headless", asked}));
    EXPECT_THAT(help.str(), HasSubstr("--screenshot"));
  }
}

TEST_F(CommandLine, ABadOptionIsNamedInOneLine) {
  struct Case {
    std::vector<const char*> arguments;
    const char* reason;
  };
  // Each reason is the beginning of the message, not all of it. The large numbers lie one past a
  // limit: 9223372036854775808 is 2^63, just above the signed 64-bit range, and
  // 18446744073709551616 is 2^64, just above the unsigned one.
  const Case cases[] = {
      {{"--size=640"}, "--size: \"640\" is no size"},
      {{"--size=0x960"}, "--size: \"0x960\" is no size"},
      {{"--size=640x99999"}, "--size: \"640x99999\" is no size"},
      {{"--size", ""}, "--size: \"\" is no size"},
      {{"--frames=0"}, "--frames: \"0\" is no whole number"},
      {{"--frames=soon"}, "--frames: \"soon\" is no whole number"},
      {{"--frames=9223372036854775808"}, "--frames: \"9223372036854775808\" is no whole number"},
      {{"--seed=-1"}, "--seed: \"-1\" is no whole number"},
      {{"--seed=18446744073709551616"}, "--seed: \"18446744073709551616\" is no whole number"},
      {{"--seed="}, "--seed: \"\" is no whole number"},
      {{"--update-root", "not a url"}, "--update-root: \"not a url\" is no http or https address"},
      {{"--update-root="}, "--update-root: \"\" is no http or https address"},
      {{"--update-root=ftp://u.example"}, "--update-root: \"ftp://u.example\" is no http"},
      {{"--update-root=https://"}, "--update-root: \"https://\" is no http"},
      {{"--update-root=http:///v1"}, "--update-root: \"http:///v1\" is no http"},
      {{"--update-root=http://u.example/a b"}, "--update-root: \"http://u.example/a b\" is no"},
      {{"--volume"}, "--volume: there is no such option"},
      {{"-x"}, "-x: there is no such option"},
      // One dash is no shorthand for two, nor a way to ask for the help.
      {{"-headless"}, "-headless: there is no such option, but there is --headless"},
      {{"-hx"}, "-hx: there is no such option"},
      {{"--scene"}, "--scene: its NAME is missing"},
      {{"window"}, "window: no option takes it"},
      // A flag is given once at the most, as any other option.
      {{"--headless", "--headless"}, "--headless: it is given twice"},
      {{"-h", "--help"}, "--help: it is given twice"},
      // No folder can be made where a file stands.
      {{"--data-dir=/dev/null"}, "--data-dir: \"/dev/null\" is no folder"},
      {{"--data-dir=/dev/null/sweetspot/"},
       "--data-dir: \"/dev/null/sweetspot/\" cannot be made, since /dev/null is no folder"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.reason);
    // The message has to start with the option at fault, and may hold neither a line break nor two
    // spaces in a row.
    EXPECT_THAT([&] { Parse(test.arguments); },
                ThrowsMessage<std::exception>(
                    AllOf(StartsWith(test.reason), Not(HasSubstr("\n")), Not(HasSubstr("  ")))));
    // A refusal prints no help, not even where -h was among the words.
    EXPECT_EQ(help.str(), "");
  }
}

TEST_F(CommandLine, ANumberOutOfRangeNamesTheRange) {
  // The greatest unsigned 64-bit number is still a seed; one more is refused in the test above.
  EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).value().seed, 18446744073709551615u);
  EXPECT_THAT([&] { Parse({"--seed=-1"}); },
              ThrowsMessage<std::exception>(HasSubstr("from 0 to 18446744073709551615")));
  EXPECT_THAT([&] { Parse({"--frames=0"}); },
              ThrowsMessage<std::exception>(HasSubstr("from 1 to 9223372036854775807")));
}

TEST_F(CommandLine, AValueIsNeverTakenFromTheNextOption) {
  for (const std::string option : kValueOptions) {
    SCOPED_TRACE(option);
    // A word that starts with two dashes is read as the next option, so the message names
    // --headless as the place before which the value is missing.
    EXPECT_THAT(
        [&] {
          Parse({option.c_str(), "--headless", "--frames", "10"});
        },
        ThrowsMessage<std::exception>(
            AllOf(StartsWith(option + ": "), EndsWith("missing before --headless"))));
    // Here the option is the last word, and there is nothing to name after "missing".
    EXPECT_THAT(
        [&] {
          Parse({"--headless", option.c_str()});
        },
        ThrowsMessage<std::exception>(AllOf(StartsWith(option + ": "), EndsWith("is missing"))));
    // One dash may be an option's or a value's: the "=" form tells.
    for (const std::string next : {"-h", "-1", "-", "-headless"}) {
      // A refused "-1" after --seed is answered with the form that works: the message ends in "as
      // in --seed=-1".
      EXPECT_THAT(
          [&] {
            Parse({option.c_str(), next.c_str(), "--headless"});
          },
          ThrowsMessage<std::exception>(AllOf(StartsWith(option + ": "),
                                              HasSubstr("missing before " + next),
                                              EndsWith("as in " + option + "=" + next))));
    }
  }
  // Given with "=", a value that looks like an option is the player's choice.
  EXPECT_EQ(Parse({"--data-dir=--odd", "--headless"}).value().dataFolder, "--odd");
  EXPECT_EQ(Parse({"--data-dir=-h", "--headless"}).value().dataFolder, "-h");
  EXPECT_EQ(Parse({"--package=-", "--headless"}).value().packageFolder, "-");
}

TEST_F(CommandLine, TwoDashesAloneEndTheOptions) {
  EXPECT_TRUE(Parse({"--headless", "--"}).value().headless);
  EXPECT_THAT(
      [&] {
        // The message names the first word after "--", so --frames is blamed and its 10 is not
        // reached.
        Parse({"--headless", "--", "--frames", "10"});
      },
      ThrowsMessage<std::exception>(StartsWith("--frames: it comes after --, which ends")));
  EXPECT_THAT(
      [&] {
        Parse({"--headless", "--", "-h"});
      },
      ThrowsMessage<std::exception>(StartsWith("-h: it comes after --, which ends")));
  EXPECT_THAT(
      [&] {
        Parse({"--headless", "--", "10"});
      },
      ThrowsMessage<std::exception>(StartsWith("10: no option takes it")));
  EXPECT_EQ(help.str(), "");
}

TEST_F(CommandLine, NothingAfterTheEqualsSignIsAnEmptyValue) {
  // Gives the message of a refusal, or an empty text where Parse accepts the words, so that two
  // outcomes can be compared as strings.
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
    // Both forms must fail in the same words. Equality alone would also hold if both were
    // accepted, which is why the checks after the loop pin the messages themselves.
    EXPECT_EQ(failure({withEquals.c_str(), "--frames", "10"}),
              failure({option.c_str(), "", "--frames", "10"}));
  }
  // A folder or a file needs a name, a server an address, and a scene one that there is.
  for (const char* option : {"--data-dir=", "--package=", "--screenshot="}) {
    EXPECT_THAT(failure({option, "--frames", "10"}), EndsWith("has no name"));
  }
  EXPECT_THAT(failure({"--update-root=", "--frames", "10"}), EndsWith("no http or https address"));
  // The refusal lists the scenes there are, so a new scene changes this text.
  EXPECT_EQ(failure({"--scene=", "--frames", "10"}),
            "--scene: \"\" is no scene: there are Game and VersionTest");
}

}  // namespace
}  // namespace sweetspot
