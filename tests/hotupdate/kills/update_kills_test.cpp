#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "support/paths.h"
#include "support/web_server.h"

extern char** environ;

namespace sweetspot {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 2000;
constexpr int kKills = 25;

std::string Prefixed(const std::string& text) {
  std::string prefix;
  for (const int shift : {0, 8, 16, 24}) prefix += static_cast<char>(text.size() >> shift);
  return prefix + text;
}

// Every file of a folder, by its path in it, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (file.is_regular_file())
      contents[fs::relative(file.path(), folder).string()] = Files::ReadText(file.path());
  }
  return contents;
}

// A device with resources 1 and an update server with resources 2: thousands of small files, of
// which the device has none.
class UpdateKills : public testing::Test {
 protected:
  UpdateKills() {
    Files::CreateFolders(package / "assets");
    std::ofstream(package / "assets/version.xml")
        << R"(<Upgrade app_version="1.0" res_version="1"/>)";
    std::ofstream(package / "assets/res_index.xml") << "<Root><Resources/></Root>";
    std::string index;
    for (int i = 0; i < kFiles; ++i) {
      const std::string file = fmt::format("props/p{:04}.bytes", i);
      const std::string content = std::string(100 + i * 37 % 900, 'a' + i % 26) + file;
      const std::string md5 = Md5::Of(AsBytes(content));
      names.insert("/" + file + "_" + md5);
      index += fmt::format(R"(<Res file="{}" size="{}" md5="{}"/>)", file, content.size(), md5);
      server.Serve("/" + file + "_" + md5, {content});
    }
    server.Serve("/version.xml", {Prefixed(R"(<Upgrade app_version="1.0" res_version="2"/>)")});
    server.Serve("/res_index.xml", {"<Root><Resources>" + index + "</Resources></Root>"});
  }

  pid_t StartUpdater(const fs::path& data) const {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string arguments[] = {UPDATER_FILE, data.string(), package.string(), server.Url()};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), nullptr};
    pid_t updater = 0;
    const int failure = posix_spawn(&updater, UPDATER_FILE, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
    return updater;
  }

  static int Await(pid_t updater) {
    int status = 0;
    waitpid(updater, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The resources that have been put in place under their MD5 names.
  std::set<std::string> Finished(const fs::path& data) const {
    std::set<std::string> finished;
    for (const std::string& name : names) {
      if (fs::exists(data.string() + name)) finished.insert(name);
    }
    return finished;
  }

  const TempFolder folder;
  const fs::path package = folder / "package";
  std::set<std::string> names;
  WebServer server;
};

TEST_F(UpdateKills, UpdateKilledAtRandomMomentsEndsAsOneThatRanWholeAndFetchesNoFileTwice) {
  const fs::path whole = folder / "whole";
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(Await(StartUpdater(whole)), 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  ASSERT_EQ(Finished(whole).size(), names.size());

  // Each kill comes within the first twelfth of what a whole update takes, so that the update
  // goes on by parts over the runs and the moments fall on all of its parts but the last ones. A
  // busy machine may run the later updates faster than the whole one, so the kills end once three
  // quarters of the files are in place, and the rest is left to the last run.
  const fs::path killed = folder / "killed";
  std::mt19937 chance(20261230);
  std::uniform_int_distribution<std::int64_t> moment(0, took.count() / 12);
  // Of each run: the requests before it, and the files in place after it.
  struct Run {
    std::size_t requestsBefore;
    std::set<std::string> finished;
  };
  std::vector<Run> runs;
  for (int i = 0; i < kKills && Finished(killed).size() < names.size() * 3 / 4; ++i) {
    const std::size_t requestsBefore = server.Requests().size();
    const pid_t updater = StartUpdater(killed);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(chance)));
    kill(updater, SIGKILL);
    Await(updater);
    runs.push_back({requestsBefore, Finished(killed)});
  }
  ASSERT_LT(runs.back().finished.size(), names.size()) << "the kills came too late";
  const std::size_t requestsBefore = server.Requests().size();
  ASSERT_EQ(Await(StartUpdater(killed)), 0);
  runs.push_back({requestsBefore, Finished(killed)});

  EXPECT_EQ(Contents(killed), Contents(whole));
  const std::vector<WebServer::Request> requests = server.Requests();
  for (std::size_t run = 1; run < runs.size(); ++run) {
    const std::size_t end = run + 1 < runs.size() ? runs[run + 1].requestsBefore : requests.size();
    for (std::size_t at = runs[run].requestsBefore; at < end; ++at) {
      EXPECT_FALSE(runs[run - 1].finished.contains(requests[at].target))
          << requests[at].method << " " << requests[at].target << " in run " << run;
    }
  }
}

}  // namespace
}  // namespace sweetspot
