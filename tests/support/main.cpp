// The main of every test program.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

extern char** environ;

namespace sweetspot {
namespace {

// What the tests of one program share through their process.
struct ProcessState {
  std::vector<std::string> environment;
  std::filesystem::path folder;

  static ProcessState Now() {
    ProcessState state{{}, std::filesystem::current_path()};
    for (char** each = environ; *each != nullptr; ++each) state.environment.emplace_back(*each);
    std::ranges::sort(state.environment);
    return state;
  }

  void Restore() const {
    clearenv();
    for (const std::string& each : environment) {
      const auto equals = each.find('=');
      setenv(each.substr(0, equals).c_str(), each.substr(equals + 1).c_str(), true);
    }
    std::filesystem::current_path(folder);
  }
};

// Fails a test that leaves the environment or the working folder changed, and puts them back, so
// that the tests after it run as they would alone. ctest runs one test a process, and would not
// see such a change otherwise. The same holds for a suite's SetUpTestSuite and TearDownTestSuite,
// and for a whole run with its global environments' set-up and tear-down.
class LeavesTheProcessAsItFoundIt final : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest&, int) override { run_ = ProcessState::Now(); }
  void OnTestIterationEnd(const testing::UnitTest&, int) override { Check(run_, "The run"); }

  void OnTestSuiteStart(const testing::TestSuite&) override { suite_ = ProcessState::Now(); }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override {
    Check(suite_, std::string("The test suite ") + suite.name());
  }

  void OnTestStart(const testing::TestInfo&) override { test_ = ProcessState::Now(); }
  void OnTestEnd(const testing::TestInfo&) override { Check(test_, "The test"); }

  static void Check(const ProcessState& before, const std::string& who) {
    const ProcessState after = ProcessState::Now();
    if (after.folder == before.folder && after.environment == before.environment) return;
    if (after.folder != before.folder) {
      ADD_FAILURE() << who << " left the working folder at " << after.folder << ", not "
                    << before.folder;
    }
    if (after.environment != before.environment) {
      std::vector<std::string> changed;  // the variables as they were, and as they are
      std::ranges::set_symmetric_difference(before.environment, after.environment,
                                            std::back_inserter(changed));
      ADD_FAILURE() << who << " left its environment changed: " << testing::PrintToString(changed);
    }
    before.Restore();
  }

  ProcessState run_;
  ProcessState suite_;
  ProcessState test_;
};

}  // namespace
}  // namespace sweetspot

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new sweetspot::LeavesTheProcessAsItFoundIt);
  return RUN_ALL_TESTS();
}
