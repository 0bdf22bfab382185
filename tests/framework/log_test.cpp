/*
 * Checks what the logger writes and from which level on, for plain messages, failed assertions,
 * traced streams and state machines. The fixture listens to the engine log and gathers its text in
 * lines, while errors collects the error messages of the running test. The log level outlives a
 * test, so one that lowers it relies on the fixture's destructor to put it back.
 */
#include "framework/log.h"

#include <gmock/gmock.h>

#include "framework/bo_state.h"
#include "framework/debuger.h"
#include "framework/log_streams.h"
#include "platform/core/engine_log.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::ThrowsMessage;

class Logging : public RuntimeTest {
 protected:
  ~Logging() override { Log::SetLevel(LogLevel::Error); }

  std::vector<std::string> lines;
  // Declared after lines, so that it is created later and destroyed first: the callback has its
  // vector for as long as it can be called.
  Subscription listening =
      EngineLog::Listen([this](LogChannel, std::string_view text) { lines.emplace_back(text); });
};

TEST_F(Logging, OnlyErrorsAreFormattedAndWrittenWithTimeAndPlace) {
  std::string heard;
  const Subscription event = Log::LogErrorEvent([&](std::string_view text) { heard = text; });
  // Formatting this text would fail on the open brace; it passes because the threshold is tested
  // first.
  LogW::Warning("unbalanced {");
  LogW::Error("bad {0}", "x");
  EXPECT_THAT(lines, ElementsAre(MatchesRegex(
                         R"(\[..:..:..\.....\]\[ERROR\]bad x)"
                         "\n\ntests/framework/log_test.cpp:[0-9]+\t.*TestBody.*\n\n\n\n")));
  EXPECT_EQ(heard, "bad x");
  EXPECT_EQ(errors.Take("bad x"), 1);
}

// Outside a test's collection the error is also written to standard output and standard error.
TEST(ConsoleLog, ErrorsReachTheConsoleUnlessATestCollectsThem) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    LoggedErrors collected;
    LogW::Error("quiet {0}", 1);
    EXPECT_EQ(collected.Take("quiet 1"), 1);
  }
  // The collector of the inner block is gone here, which lets this error through to the console.
  LogW::Error("loud {0}", 2);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  for (const std::string& console : {out, err}) {
    EXPECT_THAT(console, Not(HasSubstr("quiet")));
    EXPECT_THAT(console, HasSubstr("[ERROR]loud 2\n\ntests/framework/log_test.cpp:"));
  }
}

TEST_F(Logging, FailedAssertionIsWrittenAndThrown) {
  Debuger::Assert(true, "unused {0}");
  EXPECT_THAT([] { Debuger::Assert(0, "no {0}", "bat"); },
              ThrowsMessage<std::runtime_error>("Assert Failed! no bat"));
  EXPECT_EQ(errors.Take("Assert Failed! no bat"), 1);
}

TEST_F(Logging, TracedStreamIsWrittenOnceTheThresholdAllows) {
  Log::SetLevel(LogLevel::Info);
  const Subscription run = Streams::Just(4).Pipe(LogW::SubscribeToLog("hits"));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("]OnN: hits  4"), HasSubstr("]OnC: hits Compelete")));
}

TEST_F(Logging, StateMachineReentersAndLeavesBeforeItLooksUp) {
  struct Machine : BOState<int> {
    struct Only : IState {
      void Enter(const std::any& param) override {
        LogW::Info("in {0}", std::any_cast<int>(param));
      }
      void Exit() override { LogW::Info("out"); }
    };
    Machine() { states_[0] = std::make_unique<Only>(); }
  } machine;
  // The level is still Error, so this first entry leaves no lines.
  machine.SwitchState(0, 1);
  Log::SetLevel(LogLevel::Info);
  machine.SwitchState(0, 2);
  // The current state is left before state 9 is looked up, hence the second "out" and "- Exit",
  // but the machine still reports state 0.
  EXPECT_THROW(machine.SwitchState(9), std::out_of_range);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("out"), HasSubstr("- Exit"), HasSubstr("in 2"),
                                 HasSubstr("- Enter"), HasSubstr("out"), HasSubstr("- Exit")));
  EXPECT_TRUE(machine.IsIn(0));
}

}  // namespace
}  // namespace sweetspot
