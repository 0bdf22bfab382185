#include "hotupdate/check/version_checker.h"

#include <sys/stat.h>

#include <condition_variable>

#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/worker_thread.h"
#include "hotupdate/hostile_server.h"
#include "hotupdate/version_runtime.h"
#include "platform/core/loop.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "support/device_test.h"
#include "support/step_until.h"
#include "support/system_limit.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Status = EClientStatus;
using namespace std::chrono_literals;

struct Resource {
  std::string Md5() const { return Md5::Of(AsBytes(content)); }
  std::string Name() const { return file + "_" + Md5(); }
  std::string Entry() const {
    return fmt::format(R"(<Res file="{}" size="{}" md5="{}"/>)", file, content.size(), Md5());
  }

  std::string file;
  std::string content;
};

std::string Index(const std::string& entries) {
  return "<Root><Resources>" + entries + "</Resources></Root>";
}

std::string VersionFile(const std::string& app, const std::string& res,
                        const std::string& more = "") {
  return fmt::format(R"(<Upgrade app_version="{}" res_version="{}" {}/>)", app, res, more);
}

// Holds the worker that starts as the given one where it starts, until it is let go or the gate
// goes.
class WorkerGate {
 public:
  explicit WorkerGate(int held) : state_(std::make_shared<State>()) {
    state_->held = held;
    Runtime::Get<WorkerStart>().hook = [state = state_] {
      std::unique_lock lock(state->mutex);
      if (++state->started != state->held) return;
      state->isHolding = true;
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->isOpen; });
    };
  }
  ~WorkerGate() { Open(); }
  WorkerGate(const WorkerGate&) = delete;
  WorkerGate& operator=(const WorkerGate&) = delete;

  bool IsHolding() const {
    const std::lock_guard lock(state_->mutex);
    return state_->isHolding && !state_->isOpen;
  }
  void Open() {
    const std::lock_guard lock(state_->mutex);
    state_->isOpen = true;
    state_->changed.notify_all();
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    int started = 0;
    bool isHolding = false;
    bool isOpen = false;
  };
  std::shared_ptr<State> state_;
};

// A device with application 1.1 and resources 5, which can be restarted, and its update server.
class HotUpdate : protected TestFolders, public testing::Test {
 protected:
  HotUpdate() {
    BuildIn("version.xml", VersionFile("1.1", "5"));
    BuildIn("res_index.xml", Index(kept.Entry() + Resource{bat.file, "old"}.Entry()));
    BuildIn(kept.Name(), kept.content);
    PublishVersion(VersionFile("1.0", "6"));
    server.Serve("/res_index.xml", {Index(bat.Entry() + kept.Entry() + ball.Entry())});
    for (const Resource& resource : {bat, ball}) {
      server.Serve("/" + resource.Name(), {resource.content});
    }
    Restart(server.Url());
  }

  void BuildIn(const std::string& name, const std::string& content) {
    const std::filesystem::path file = ownPackage / "assets" / name;
    Files::CreateFolders(file.parent_path());
    std::ofstream(file) << content;
  }

  // With the count in front that the server sends.
  static std::string Prefixed(const std::string& text) {
    std::string prefix;
    for (const int shift : {0, 8, 16, 24}) prefix += static_cast<char>(text.size() >> shift);
    return prefix + text;
  }
  void PublishVersion(const std::string& text) { server.Serve("/version.xml", {Prefixed(text)}); }

  void Restart(const std::string& root) {
    runtime.emplace();
    Runtime::Provide<Device, HeadlessDevice>(DeviceSetup{dataFolder.Path(), ownPackage.Path()});
    Runtime::Get<VersionSetting>().update_root = root;
    Runtime::Get<DownloadLimits>().retryPauses = {};
  }

  static RoutineHandle Start(Routine routine) {
    return Runtime::Get<RoutineHost>().Start(std::move(routine));
  }
  Status Finish(Routine routine) {
    const RoutineHandle run = Start(std::move(routine));
    StepUntil([&] { return !run.IsRunning(); });
    return record->status;
  }
  Status Check() { return Finish(VersionChecker::Inst().CheckUpgrade(record)); }
  Status Update(VersionChecker::OnProgress onProgress = {}) {
    return Finish(VersionChecker::Inst().UpdateResource(record, std::move(onProgress)));
  }

  // Quits and starts again while the ball is half downloaded and the server has gone silent, once
  // the bat is in place and entered.
  void InterruptBall() {
    server.Serve("/" + ball.Name(), {.body = ball.content, .stallAfter = 15'000});
    ASSERT_EQ(Check(), Status::NeedResources);
    Start(VersionChecker::Inst().UpdateResource(record));
    StepUntil([&] {
      return record->currentFileDownloadedSize == 15'000 &&
             Stored("Upgrade/cri.xml.journal").find("put\t" + bat.file) != std::string::npos;
    });
    Restart(server.Url());
    server.Serve("/" + ball.Name(), {ball.content});
  }

  // Props that lie whole where they go though no index lists them, as after an index was lost, and
  // that the server's index lists after the kept file. Returns their stored names.
  std::set<std::string> PublishPropsInPlace(int count) {
    std::string entries = kept.Entry();
    std::set<std::string> names;
    Files::CreateFolders(dataFolder / "props");
    for (int i = 0; i < count; ++i) {
      const Resource prop{fmt::format("props/p{:04}", i), std::to_string(i)};
      std::ofstream(dataFolder / prop.Name()) << prop.content;
      entries += prop.Entry();
      names.insert(prop.Name());
    }
    server.Serve("/res_index.xml", {Index(entries)});
    return names;
  }

  // Requests since `before` for a resource rather than the version file or the index.
  std::vector<std::string> FilesAskedFor(std::size_t before) const {
    std::vector<std::string> asked;
    const auto requests = server.Requests();
    for (std::size_t at = before; at < requests.size(); ++at) {
      if (!requests[at].target.starts_with("/version.xml") &&
          !requests[at].target.starts_with("/res_index.xml"))
        asked.push_back(requests[at].target);
    }
    return asked;
  }

  // The downloaded files in the data folder, by their stored names.
  std::set<std::string> StoredResources() const {
    std::set<std::string> stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
      const std::string name = file.path().lexically_relative(dataFolder.Path()).generic_string();
      if (file.is_regular_file() && !name.starts_with("Upgrade/")) stored.insert(name);
    }
    return stored;
  }

  std::vector<std::string> Wanted() const {
    std::vector<std::string> files;
    for (const ResEntry& entry : record->diffResEle) files.push_back(entry.file);
    return files;
  }
  std::string Stored(const std::string& name) const { return Files::ReadText(dataFolder / name); }
  bool HasResVersion(const std::string& version) const {
    return Stored("Upgrade/client_verion.xml").find("res_version=\"" + version + "\"") !=
           std::string::npos;
  }

  const Resource kept{"kept.txt", "as it was"};
  const Resource bat{"Bundles/bat #1.bytes", "maple"};
  const Resource ball{"ball.bytes", std::string(15'000, 'a') + std::string(25'000, 'b')};
  LoggedErrors errors;
  WebServer server;
  const VersionChecker::Record record = std::make_shared<VOUpgrade>();
  std::optional<Runtime> runtime;
};

TEST_F(HotUpdate, ChangedFilesAreFoundDownloadedAndRemembered) {
  ASSERT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(bat.file, ball.file));
  EXPECT_EQ(record->downloadSize, 40'005);

  std::string progress;
  EXPECT_EQ(Update([&, main = std::this_thread::get_id()](const VOUpgrade& now) {
              EXPECT_NE(std::this_thread::get_id(), main);
              progress =
                  fmt::format("{} {} {}/{}", now.downloadFileNum, now.currentFileName,
                              now.currentFileDownloadedSize.load(), now.currentFileTotalSize);
            }),
            Status::OK);
  EXPECT_EQ(progress, "1 ball.bytes 40000/40000");
  EXPECT_EQ(record->downloadFileNum, 2);
  EXPECT_EQ(Stored(bat.Name()), bat.content);
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(bat.file), bat.Md5());
  EXPECT_TRUE(HasResVersion("6"));

  Restart(server.Url());
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_TRUE(HasResVersion("7"));

  std::filesystem::remove(dataFolder / ball.Name());
  EXPECT_EQ(Check(), Status::OK);  // equal versions compare no files
  PublishVersion(VersionFile("1.0", "8"));
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(ball.file));
}

TEST_F(HotUpdate, OldClientIsSentForANewOneWhichStartsFromItsOwnFiles) {
  PublishVersion(VersionFile("1.10", "6", R"(updateUrl="shop" updateMD5="sum" notice=" Hi ")"));
  EXPECT_EQ(Check(), Status::NeedNewClient);
  EXPECT_EQ(record->clientUrl + record->clientMD5 + record->notice, "shopsumHi");
  EXPECT_EQ(Update(), Status::NeedNewClient);

  BuildIn("version.xml", VersionFile("1.10", "9"));
  BuildIn("res_index.xml", Index(ball.Entry()));
  Restart(server.Url());
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_TRUE(HasResVersion("9"));
  EXPECT_EQ(Stored("Upgrade/cri.xml"), Index(ball.Entry()));
}

// The files wanted before it come after it, in their order.
TEST_F(HotUpdate, NextRunResumesTheInterruptedFileFirst) {
  InterruptBall();
  std::filesystem::remove(dataFolder / bat.Name());
  const Resource cap{"cap.bytes", "felt"};
  server.Serve("/" + cap.Name(), {cap.content});
  server.Serve("/res_index.xml", {Index(bat.Entry() + kept.Entry() + cap.Entry() + ball.Entry())});
  ASSERT_EQ(Check(), Status::NeedResources);
  EXPECT_EQ(errors.Take("which is no edit of ours"), 1);  // the bat's, whose file has gone
  const std::size_t before = server.Requests().size();
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_EQ(server.Requests().at(before + 1).range, "bytes=15000-");
  std::vector<std::string> fetched;
  for (const std::string& target : FilesAskedFor(before)) {
    if (fetched.empty() || fetched.back() != target) fetched.push_back(target);  // HEAD, then GET
  }
  EXPECT_THAT(fetched, ElementsAre(HasSubstr(ball.file), HasSubstr("bat"), HasSubstr(cap.file)));
  EXPECT_TRUE(Stored(ball.Name()) == ball.content);
  EXPECT_THAT(Stored("Upgrade/cri.xml"), Not(HasSubstr("Downloading")));
}

// The file goes into place before its entry is written: a run that ended in between left it whole.
// It is entered in its turn by the update, after the files before it, which that run may have
// placed without entering them.
TEST_F(HotUpdate, FileInPlaceBeforeItsEntryIsKeptWithoutAskingForItAgain) {
  InterruptBall();
  std::filesystem::remove(dataFolder / "Upgrade/download.tmp");
  std::ofstream(dataFolder / ball.Name()) << ball.content;
  const std::size_t before = server.Requests().size();
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(ball.file));
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_THAT(Stored("Upgrade/cri.xml"), HasSubstr(ball.Md5()));
  EXPECT_THAT(Stored("Upgrade/cri.xml"), Not(HasSubstr("Downloading")));
  const auto requests = server.Requests();
  for (std::size_t at = before; at < requests.size(); ++at) {
    EXPECT_THAT(requests[at].target, Not(HasSubstr(ball.file)));
  }
}

// An edit that a run cut short as it ended is passed over, and goes with the next check, before
// any edit could follow it on its line.
TEST_F(HotUpdate, EditCutShortIsPassedOverAndClearedByTheNextCheck) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  const std::filesystem::path journal = dataFolder / "Upgrade/cri.xml.journal";
  std::ofstream(journal) << "put\t" << kept.file << "\t9";
  std::filesystem::remove(dataFolder / ball.Name());
  Restart(server.Url());
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_FALSE(Files::Exists(journal));
  EXPECT_THAT(Wanted(), ElementsAre(ball.file));
  EXPECT_EQ(Update(), Status::OK);
  Restart(server.Url());
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(kept.file), kept.Md5());
}

TEST_F(HotUpdate, HalfOfAFileThatIsNoLongerWantedIsThrownAway) {
  InterruptBall();
  const Resource newer{ball.file, "cork"};
  server.Serve("/res_index.xml", {Index(newer.Entry())});
  server.Serve("/" + newer.Name(), {newer.content});
  Check();
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_EQ(Stored(newer.Name()), "cork");
}

// A body is the file only with the MD5 and the size of its entry: one that its MD5 matches but
// that is shorter than its entry says would be fetched again by every later version.
TEST_F(HotUpdate, CorruptOrShortFileStopsTheUpdateButKeepsTheFilesBeforeIt) {
  const Resource shortBall{ball.file, "short"};
  const std::string shortEntry =
      fmt::format(R"(<Res file="{}" size="40000" md5="{}"/>)", ball.file, shortBall.Md5());
  const struct {
    const char* what;
    std::string index;
    std::string name;
    std::string body;
    const char* error;
  } cases[] = {
      {"corrupt", Index(bat.Entry() + kept.Entry() + ball.Entry()), ball.Name(), "corrupt", ""},
      {"short", Index(bat.Entry() + kept.Entry() + shortEntry), shortBall.Name(), "short",
       "came with 5 bytes, where its entry gives 40000"},
  };
  for (int version = 6; const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Serve("/res_index.xml", {c.index});
    PublishVersion(VersionFile("1.0", std::to_string(version++)));
    server.Serve("/" + c.name, {c.body});
    Check();
    EXPECT_EQ(Update(), Status::NeedResources);
    EXPECT_EQ(errors.Take(c.error), *c.error ? 1 : 0);
    EXPECT_FALSE(Files::Exists(dataFolder / c.name));
    // Bytes that can never become the file by what is added to them go at once.
    if (*c.error) {
      EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/download.tmp"));
    }
    EXPECT_TRUE(Files::Exists(dataFolder / bat.Name()));
    EXPECT_TRUE(HasResVersion("5"));
  }

  server.Serve("/res_index.xml", {Index(bat.Entry() + kept.Entry() + ball.Entry())});
  server.Serve("/" + ball.Name(), {ball.content});
  Check();
  EXPECT_THAT(Wanted(), ElementsAre(ball.file));
  EXPECT_EQ(Update(), Status::OK);
}

TEST_F(HotUpdate, HostileIndexIsAnErrorAndWritesNothing) {
  const std::string md5 = bat.Md5();
  const struct {
    std::string file;
    std::string md5;
    std::string size = "5";
    const char* error = "unsafe entry";
  } entries[] = {{"../out", md5},
                 {"a/../../out", md5},
                 {"/tmp/out", md5},
                 {"a\\b", md5},
                 {"a' or '1", md5},
                 {"a", "/../../" + md5.substr(7)},
                 {"a", ""},
                 {"a", std::string(32, 'A')},
                 {"a&#0;/../../out", md5, "5", "NUL"},
                 {"a&#x100000000;b", md5, "5", "NUL"},
                 {"a&#10;b", md5},
                 {"a&#127;b", md5},
                 {"a", md5, "-5"},
                 {"a", md5, "5x"},
                 {"a", md5, ""},
                 {"a", md5, "99999999999999999999"},
                 // Names that the data folder would keep under another name, or cannot keep.
                 {"Audit//s1.bin", md5},
                 {"Audit/./s2.bin", md5},
                 {"./Audit/s3.bin", md5},
                 {"Audit/", md5},
                 {"", md5},
                 {std::string(223, 'n'), md5},
                 {std::string(256, 'f') + "/a", md5},
                 {std::string(4096, 'n'), md5},
                 // A file in a folder that is another entry's file, by its name or its stored name.
                 {bat.file + "/inside", md5, "5", "in the folder"},
                 {bat.Name() + "/inside", md5, "5", "in the folder"}};
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.file + " " + entry.md5 + " " + entry.size);
    server.Serve("/res_index.xml",
                 {Index(bat.Entry() + fmt::format(R"(<Res file="{}" size="{}" md5="{}"/>)",
                                                  entry.file, entry.size, entry.md5))});
    EXPECT_EQ(Check(), Status::Error);
    EXPECT_EQ(errors.Take(entry.error), 1);
    EXPECT_EQ(errors.Take(""), 0);
    EXPECT_EQ(Update(), Status::Error);
    EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/sri.xml"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
  }

  server.Serve("/res_index.xml", {"<Root><Resources><Res"});
  EXPECT_EQ(Check(), Status::Error);
  EXPECT_EQ(errors.Take("sri.xml"), 1);
  EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/sri.xml"));

  // Elements and attributes cost the parser far more than their bytes, so their counts have
  // limits of their own.
  const std::string honest = Index(bat.Entry() + kept.Entry() + ball.Entry());
  DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  limits.indexElements = 3;  // as many entries as the honest index holds
  limits.indexAttributes = 9;
  server.Serve("/res_index.xml", {honest});
  EXPECT_EQ(Check(), Status::NeedResources);
  std::string empties;
  std::string attributes;
  for (int i = 0; i < 1000; ++i) {
    empties += "<Res/>";
    attributes += fmt::format(R"( a{}="")", i);
  }
  const std::pair<std::string, const char*> hostile[] = {
      {Index(empties), "holds more than 5 elements"},  // the entries, Root and Resources
      {honest + "<!---->", "holds more than 5 elements"},
      {Index("<Res" + attributes + "/>"), "holds more than 9 attributes"},
  };
  for (const auto& [index, error] : hostile) {
    server.Serve("/res_index.xml", {index});
    EXPECT_EQ(Check(), Status::Error);
    EXPECT_EQ(errors.Take(error), 1);
    EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/sri.xml"));
  }
}

TEST_F(HotUpdate, IndexOfAsManyEntriesAsItsBoundIsTaken) {
  const std::int64_t bound = Runtime::Get<DownloadLimits>().indexElements;
  for (const auto& [count, status] :
       {std::pair{bound, Status::NeedResources}, std::pair{bound + 1, Status::Error}}) {
    SCOPED_TRACE(count);
    std::string entries = bat.Entry() + kept.Entry() + ball.Entry();
    for (std::int64_t i = 3; i < count; ++i)
      entries += Resource{fmt::format("props/p{:05}", i), "p"}.Entry();
    server.Serve("/res_index.xml", {Index(entries)});
    EXPECT_EQ(Check(), status);
  }
  EXPECT_EQ(errors.Take(fmt::format("holds more than {} elements", bound + 2)), 1);
}

// The local index takes more room than the server's as we write it, and must stay ours to read.
// The server's bounds hold as many entries named like the package's own as there may be elements.
TEST_F(HotUpdate, UpdateFromAnIndexAtItsCapLeavesALocalIndexThatWeRead) {
  const DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  const std::int64_t props = limits.indexElements - 4;  // Root, Resources, the bat and the kept
  std::string entries;
  for (std::int64_t i = 0; i < props; ++i) {
    const Resource prop{
        fmt::format("Bundles/Android/stadium/crowd/banners/flag_prop_{:05}.prefab.bytes", i),
        std::to_string(i)};
    BuildIn(prop.Name(), prop.content);
    entries += prop.Entry();
  }
  BuildIn("res_index.xml", Index(entries + kept.Entry() + Resource{bat.file, "old"}.Entry()));
  const std::string index = Index(entries + kept.Entry() + bat.Entry());
  server.Serve("/res_index.xml", {index});
  ASSERT_LT(std::ssize(index), limits.indexBytes);

  ASSERT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(bat.file));
  EXPECT_EQ(Update(), Status::OK);
  const std::filesystem::path local = dataFolder / "Upgrade/cri.xml";
  EXPECT_GT(static_cast<std::int64_t>(std::filesystem::file_size(local)), std::ssize(index));

  Restart(server.Url());
  EXPECT_EQ(std::ssize(VersionRuntime::Inst().DictMD5()), props + 2);
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(bat.file), bat.Md5());
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_TRUE(HasResVersion("7"));
}

// A '"' in a name that the server puts between apostrophes takes six times its room in our form
// ("&quot;"), so three server indexes within the server's bound would together pass the local one:
// the third update drops what the server no longer lists, with its files.
TEST_F(HotUpdate, UpdatesOfQuotedNamesNeverLeaveALocalIndexThatStopsTheNext) {
  constexpr int kPerUpdate = 385;
  // Folders, since a name of a folder or file has at most 255 bytes; few, since a server takes
  // addresses of some 8 KiB.
  std::string quoted;
  for (int i = 0; i < 13; ++i) quoted += std::string(200, '"') + "/";
  DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  // Shortened, so that three updates are few files.
  limits.indexBytes = std::int64_t{1} << 20;
  limits.localIndexBytes = 16 * limits.indexBytes;
  const std::filesystem::path local = dataFolder / "Upgrade/cri.xml";
  std::vector<Resource> first;
  for (int update = 1; update <= 3; ++update) {
    SCOPED_TRACE(update);
    std::string entries;
    for (int i = 0; i < kPerUpdate; ++i) {
      const Resource prop{fmt::format("{}{}_{}", quoted, update, i), std::to_string(i)};
      entries += fmt::format("<Res file='{}' size='{}' md5='{}'/>", prop.file, prop.content.size(),
                             prop.Md5());
      server.Serve("/" + prop.Name(), {prop.content});
      if (update == 1) first.push_back(prop);
    }
    ASSERT_LT(std::ssize(Index(entries)), limits.indexBytes);
    server.Serve("/res_index.xml", {Index(entries)});
    PublishVersion(VersionFile("1.0", std::to_string(5 + update)));
    ASSERT_EQ(Check(), Status::NeedResources);
    ASSERT_EQ(Update(), Status::OK);
    EXPECT_LE(static_cast<std::int64_t>(std::filesystem::file_size(local)), limits.localIndexBytes);
  }
  EXPECT_FALSE(Files::Exists(dataFolder / first.front().Name()));
  EXPECT_FALSE(Files::Exists(dataFolder / first.back().Name()));

  Restart(server.Url());
  server.Serve("/res_index.xml", {Index(bat.Entry() + kept.Entry() + ball.Entry())});
  PublishVersion(VersionFile("1.0", "9"));
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(bat.file, ball.file));
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(ball.file), ball.Md5());
}

// As an unreadable save is kept aside, so is the index. The version file goes back to the
// built-in one, so that the next check compares, though the server's version has not moved, and
// the update enters the files that lie on disk without asking for them again.
TEST_F(HotUpdate, UnreadableLocalIndexIsSetAsideAndHealedFromTheFilesOnDisk) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  const std::filesystem::path local = dataFolder / "Upgrade/cri.xml";
  const std::string healthy = Stored("Upgrade/cri.xml");
  const std::int64_t bound = Runtime::Get<DownloadLimits>().localIndexBytes;
  const struct {
    const char* what;
    std::optional<std::string> index;  // none for a folder in its place
  } cases[] = {
      {"cut", healthy.substr(0, healthy.size() / 2)},
      {"empty", ""},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\xff", 9)},
      {"past its bound",
       healthy.substr(0, healthy.size() - 8) + std::string(bound, ' ') + "</Root>"},
      {"a folder", std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Restart(server.Url());
    std::filesystem::remove(local);
    if (test.index) {
      std::ofstream(local) << *test.index;
    } else {
      std::filesystem::create_directories(local / "inside");
    }
    EXPECT_EQ(Check(), Status::NeedResources);
    EXPECT_EQ(errors.Take("Cannot read the local resource index, which is kept as"), 1);
    EXPECT_EQ(errors.Take("Cannot read the resource index:"),
              test.index ? 1 : 0);  // the name map's
    if (test.index) {
      EXPECT_EQ(Stored("Upgrade/cri.xml.bad"), *test.index);
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Upgrade/cri.xml.bad/inside"));
    }
    EXPECT_THAT(Wanted(), ElementsAre(bat.file, ball.file));
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(Update(), Status::OK);
    EXPECT_THAT(FilesAskedFor(before), testing::IsEmpty());
    EXPECT_EQ(Stored("Upgrade/cri.xml"), healthy);
    EXPECT_TRUE(HasResVersion("6"));
    EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(ball.file), ball.Md5());
  }
  // The newest copies, and no more.
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Upgrade/cri.xml.bad"));
  EXPECT_EQ(Stored("Upgrade/cri.xml.bad.3"), *cases[2].index);
  EXPECT_FALSE(std::filesystem::exists(dataFolder / "Upgrade/cri.xml.bad.4"));
}

// Whatever stands at a name that the check or the update reads or writes, and is not what it
// reads or writes there, goes out of its way: nothing there holds it up, leads a write out of the
// data folder, or stops it for good.
TEST_F(HotUpdate, NothingAtTheUpdatesNamesHoldsItUpOrStopsIt) {
  const std::filesystem::path outside = ownPackage / "outside.txt";
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> kinds[] = {
      {"a pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a folder", [](const auto& at) { std::filesystem::create_directories(at / "inside"); }},
      {"a link out", [&](const auto& at) { std::filesystem::create_symlink(outside, at); }},
      {"a file", [](const auto& at) { std::ofstream(at) << "in the way"; }},
  };
  const std::string names[] = {
      "Upgrade",         "Upgrade/client_verion.xml", "Upgrade/client_verion.xml.tmp",
      "Upgrade/cri.xml", "Upgrade/cri.xml.tmp",       "Upgrade/cri.xml.journal",
      "Upgrade/sri.xml", "Upgrade/version.xml",       "Upgrade/download.tmp",
      ball.Name()};
  for (const std::string& name : names) {
    for (const auto& [what, make] : kinds) {
      // A plain file is what stands at each name but the folder's.
      if (std::string_view(what) == "a file" && name != "Upgrade") continue;
      SCOPED_TRACE(name + ", " + what);
      std::filesystem::remove_all(dataFolder / "Upgrade");
      std::filesystem::remove_all(dataFolder / ball.Name());
      std::filesystem::remove_all(dataFolder / bat.Name());
      std::ofstream(outside) << "not ours";
      if (name != "Upgrade") Files::CreateFolders(dataFolder / "Upgrade");
      make(dataFolder / name);
      Restart(server.Url());
      EXPECT_EQ(Check(), Status::NeedResources);
      EXPECT_EQ(Update(), Status::OK);
      EXPECT_EQ(Stored(ball.Name()), ball.content);
      EXPECT_EQ(Files::ReadText(outside), "not ours");
      errors.Take("");  // what was set aside, and the name map's word on it
    }
  }
}

// A journal that cannot be read goes aside alone: the index beside it stays, and so do its files.
TEST_F(HotUpdate, UnreadableJournalIsSetAsideAndTheIndexKept) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  const std::string healthy = Stored("Upgrade/cri.xml");
  const std::filesystem::path journal = dataFolder / "Upgrade/cri.xml.journal";
  const std::int64_t bound = Runtime::Get<DownloadLimits>().localIndexBytes;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"past its bound", [&] { std::ofstream(journal) << std::string(bound + 1, '\n'); }},
      {"a folder", [&] { std::filesystem::create_directory(journal); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); }},
  };
  for (int version = 7; const auto& [what, damage] : cases) {
    SCOPED_TRACE(what);
    Restart(server.Url());
    damage();
    PublishVersion(VersionFile("1.0", std::to_string(version++)));
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(Check(), Status::OK);
    EXPECT_EQ(errors.Take("Cannot read the local resource index's journal, which is kept as"), 1);
    // The name map's, which reads the journal that is no file only after it has gone aside.
    EXPECT_EQ(errors.Take("Cannot read the resource index:"), version == 8 ? 1 : 0);
    EXPECT_THAT(FilesAskedFor(before), testing::IsEmpty());
    EXPECT_EQ(Stored("Upgrade/cri.xml"), healthy);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "Upgrade/cri.xml.journal.bad"));
    EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(ball.file), ball.Md5());
  }
}

// The journal is read as strictly as the server's index: a line that no server could have sent
// is passed over with one error, and never reaches the index.
TEST_F(HotUpdate, JournalLinesThatNoServerCouldSendAreRefused) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  const std::string healthy = Stored("Upgrade/cri.xml");
  const std::string md5 = bat.Md5();
  const std::string hostile[] = {
      "put\t../outside\t5\t" + md5,
      "put\t/tmp/outside\t5\t" + md5,
      "put\tBundles/a\0b\t5\t" + md5,
      "put\tBundles/bat #1.bytes\t5\t" + std::string(32, 'Z'),
      "put\tBundles/bat #1.bytes\t5\t" + md5.substr(1),
      "put\tBundles/c\t-5\t" + md5,
      "mark\t../../outside\t5\t" + md5,
      "put\tBundles/d\t5",
      "forget\tall",
      // Well-formed, but its file is not there: it would replace the bat's good entry.
      "put\tBundles/bat #1.bytes\t5\t" + ball.Md5(),
  };
  Restart(server.Url());
  {
    std::ofstream journal(dataFolder / "Upgrade/cri.xml.journal", std::ios::binary);
    for (const std::string& line : hostile) journal << line << '\n';
  }
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_EQ(errors.Take("which is no edit of ours"), std::ssize(hostile));
  EXPECT_EQ(Stored("Upgrade/cri.xml"), healthy);
  EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/cri.xml.journal"));
  EXPECT_EQ(Stored(bat.Name()), bat.content);
}

// What an index no longer lists goes once the name map has let go of it: a replaced file, and one
// that a version renamed. What no update made stays, though it is named as a stored file is.
TEST_F(HotUpdate, EachVersionLeavesOnlyTheFilesThatItsIndexListsBesideThePlayersOwn) {
  const std::string md5 = "0123456789abcdef0123456789abcdef";
  const std::set<std::string> players = {"notes_" + md5, "bin/save_" + md5,
                                         "Bundles/Android/mine_" + md5, "Bundles/.hidden_" + md5,
                                         "props/renamed_5.bytes.old_" + md5};
  for (const std::string& name : players) {
    Files::CreateFolders((dataFolder / name).parent_path());
    std::ofstream(dataFolder / name) << "the player's";
  }
  for (int version = 6; version <= 9; ++version) {
    SCOPED_TRACE(version);
    const std::string mark = std::to_string(version);
    const Resource resources[] = {{bat.file, "maple " + mark},
                                  {ball.file, ball.content + mark},
                                  {"props/renamed_" + mark + ".bytes", mark}};
    std::string entries = kept.Entry();
    std::set<std::string> listed;
    for (const Resource& resource : resources) {
      server.Serve("/" + resource.Name(), {resource.content});
      entries += resource.Entry();
      listed.insert(resource.Name());
    }
    server.Serve("/res_index.xml", {Index(entries)});
    PublishVersion(VersionFile("1.0", mark));
    ASSERT_EQ(Check(), Status::NeedResources);
    ASSERT_EQ(Update(), Status::OK);
    listed.insert(players.begin(), players.end());
    EXPECT_EQ(StoredResources(), listed);
  }
}

// An index that lists nothing is no word on what to delete: the local one, at the server's version,
// and the server's.
TEST_F(HotUpdate, AnIndexThatListsNothingDeletesNothing) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  const std::set<std::string> stored = StoredResources();
  Restart(server.Url());
  std::ofstream(dataFolder / "Upgrade/cri.xml") << Index("");
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_EQ(StoredResources(), stored);

  server.Serve("/res_index.xml", {Index("")});
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::OK);
  EXPECT_EQ(StoredResources(), stored);
}

// Entering a placed file may fail, as a write does on a full disk: the update fails, the version
// stays, and nothing goes on its account. The files lie in place, so that the entries alone are
// written, as the batches end; the next update enters the rest without asking for them.
TEST_F(HotUpdate, AFileThatCannotBeEnteredFailsTheUpdateAndNothingGoes) {
  const std::set<std::string> props = PublishPropsInPlace(400);
  ASSERT_EQ(Check(), Status::NeedResources);
  {
    const Subscription full = Limit(RLIMIT_FSIZE, 8 << 10);  // some 150 lines of the journal
    EXPECT_EQ(Update(), Status::NeedResources);
  }
  EXPECT_EQ(errors.Take("Cannot enter the files that the update placed"), 1);
  EXPECT_TRUE(HasResVersion("5"));
  EXPECT_EQ(StoredResources(), props);

  Restart(server.Url());
  const std::size_t before = server.Requests().size();
  ASSERT_EQ(Check(), Status::NeedResources);
  EXPECT_LT(record->diffResEle.size(), 400u);
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_THAT(FilesAskedFor(before), testing::IsEmpty());
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().size(), 402u);  // and the built-in bat
  EXPECT_TRUE(HasResVersion("6"));
}

// Each '=' counts as an attribute to the reader, and a name may hold many: the room that an
// update asks for counts them, so that no fold is ever refused, and what the server no longer
// lists makes room. The bounds are shortened, as is the number of files a version.
TEST_F(HotUpdate, TwentyVersionsOfNamesFullOfEqualsSignsEachEndOK) {
  constexpr int kPerVersion = 70;
  DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  limits.indexAttributes = 3000;
  limits.localIndexAttributes = 16 * limits.indexAttributes;
  const std::string equals(38, '=');
  for (int version = 6; version < 26; ++version) {
    SCOPED_TRACE(version);
    std::string entries;
    for (int i = 0; i < kPerVersion; ++i) {
      const Resource prop{fmt::format("props/{}{}_{}", equals, version, i), std::to_string(i)};
      server.Serve("/" + prop.Name(), {prop.content});
      entries += prop.Entry();
    }
    ASSERT_LE(VersionDef::CountXml(Index(entries)).attributes, limits.indexAttributes);
    server.Serve("/res_index.xml", {Index(entries)});
    PublishVersion(VersionFile("1.0", std::to_string(version)));
    ASSERT_EQ(Check(), Status::NeedResources);
    ASSERT_EQ(Update(), Status::OK);
    EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/cri.xml.journal"));
    EXPECT_EQ(std::ssize(StoredResources()), kPerVersion);
  }
}

// An edit that follows a line cut short would be read as part of it, and lost, were the line to
// stay: the journal is cut back to its last whole line first, even when no fold could clear it.
TEST_F(HotUpdate, EditAfterALineCutShortStaysWholeThoughTheFoldFails) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  Restart(server.Url());
  std::ofstream(dataFolder / "Upgrade/cri.xml.journal") << "put\t" << kept.file << "\t9";
  std::filesystem::remove(dataFolder / ball.Name());
  // The draft of the index cannot be made, so every fold fails. The folder comes once the check or
  // the update has cleared the way, as its first worker starts.
  Runtime::Get<WorkerStart>().hook = [draft = dataFolder / "Upgrade/cri.xml.tmp"] {
    std::error_code made;
    std::filesystem::create_directory(draft, made);
  };
  PublishVersion(VersionFile("1.0", "7"));
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_EQ(Update(), Status::NeedResources);
  EXPECT_EQ(errors.Take("cri.xml.tmp"), 2);

  std::filesystem::remove(dataFolder / "Upgrade/cri.xml.tmp");
  Restart(server.Url());
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().at(ball.file), ball.Md5());
  EXPECT_EQ(Check(), Status::OK);  // and no line of the journal is refused
  EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/cri.xml.journal"));
}

// The comparison looks at a file's size, so one that a power cut left short is fetched again.
TEST_F(HotUpdate, ListedFileCutShortIsFetchedAgain) {
  ASSERT_EQ(Check(), Status::NeedResources);
  ASSERT_EQ(Update(), Status::OK);
  std::filesystem::resize_file(dataFolder / ball.Name(), 100);
  Restart(server.Url());
  PublishVersion(VersionFile("1.0", "7"));
  ASSERT_EQ(Check(), Status::NeedResources);
  EXPECT_THAT(Wanted(), ElementsAre(ball.file));
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_TRUE(Stored(ball.Name()) == ball.content);
}

// A check stopped while one of its workers writes leaves it writing, and the next check waits for
// it, so the edit that the stopped one was folding in is in the index that the next one reads.
// Each run holds the next of the stopped check's workers where it starts, stops the check, and
// lets the worker go only after the next check has had steps in which it must not begin.
TEST_F(HotUpdate, CheckStoppedWhileItsWorkerWritesLosesNoEditOfTheJournal) {
  std::string props;
  for (int i = 0; i < 100; ++i) props += Resource{fmt::format("props/p{:04}", i), "p"}.Entry();
  BuildIn("res_index.xml", Index(props + kept.Entry() + Resource{bat.file, "old"}.Entry()));
  // A file in place, which only the journal enters, and which the next check must not want.
  const Resource added{"added.txt", "new"};
  server.Serve("/res_index.xml",
               {Index(bat.Entry() + kept.Entry() + ball.Entry() + added.Entry())});
  const auto other = std::make_shared<VOUpgrade>();
  for (int worker = 1;; ++worker) {
    SCOPED_TRACE(worker);
    Restart(server.Url());
    std::filesystem::remove_all(dataFolder / "Upgrade");
    ASSERT_EQ(Check(), Status::NeedResources);  // which seeds the index
    Restart(server.Url());
    std::ofstream(dataFolder / "Upgrade/cri.xml.journal")
        << "put\t" << added.file << "\t3\t" << added.Md5() << "\n";
    std::ofstream(dataFolder / added.Name()) << added.content;
    WorkerGate gate(worker);
    const RoutineHandle stopped = Start(VersionChecker::Inst().CheckUpgrade(other));
    StepUntil([&] { return gate.IsHolding() || !stopped.IsRunning(); });
    const bool ranWhole = !stopped.IsRunning();
    stopped.Stop();
    record->status = Status::Error;  // as no check has left it
    const RoutineHandle next = Start(VersionChecker::Inst().CheckUpgrade(record));
    for (int step = 0; step < 10 && !ranWhole; ++step) {
      Loop::Step();
      ASSERT_EQ(record->status, Status::Error) << "a check began while a worker wrote";
    }
    gate.Open();
    StepUntil([&] { return !next.IsRunning(); });
    EXPECT_EQ(record->status, Status::NeedResources);
    EXPECT_THAT(Wanted(), ElementsAre(bat.file, ball.file));
    EXPECT_THAT(Stored("Upgrade/cri.xml"), HasSubstr(added.Md5()));
    if (ranWhole) break;
  }
}

// Files found in place are digested many to a job: healing a thousand takes a few workers, not one
// a file, and asks for none of them.
TEST_F(HotUpdate, FilesInPlaceHealManyToAWorker) {
  PublishPropsInPlace(1000);
  ASSERT_EQ(Check(), Status::NeedResources);
  const auto started = std::make_shared<std::atomic<int>>(0);
  Runtime::Get<WorkerStart>().hook = [started] { ++*started; };
  const std::size_t before = server.Requests().size();
  EXPECT_EQ(Update(), Status::OK);
  EXPECT_THAT(FilesAskedFor(before), testing::IsEmpty());
  EXPECT_EQ(VersionRuntime::Inst().DictMD5().size(), 1002u);  // and the built-in bat
  EXPECT_LT(started->load(), 50);
}

TEST_F(HotUpdate, ServerIndexThatAnEarlierCheckLeftGoesWhenTheNextStopsEarly) {
  // A server that answers 404 for the version file, and none at all.
  for (const std::string& root : {server.Url("/gone"), std::string()}) {
    SCOPED_TRACE(root);
    Restart(root);
    Files::CreateFolders(dataFolder / "Upgrade");
    std::ofstream(dataFolder / "Upgrade/sri.xml") << "<Root><Resour";
    EXPECT_EQ(Check(), Status::Error);
    EXPECT_FALSE(Files::Exists(dataFolder / "Upgrade/sri.xml"));
  }
}

TEST_F(HotUpdate, EndlessOrTricklingServerIsAnErrorWithinItsBounds) {
  HostileServer hostile;
  const std::string version = Prefixed(VersionFile("1.0", "6"));
  const std::string index = Index(bat.Entry() + kept.Entry() + ball.Entry());
  const HostileServer::Body endless{.content = index, .endless = true};
  const HostileServer::Body trickle{.content = index, .pause = 20ms, .pieceSize = 1};
  // A case of the index has time enough for the honest version file on a busy machine, and far
  // too little for the index, which trickles for some seconds.
  const struct {
    const char* what;
    HostileServer::Body version;
    HostileServer::Body index;
    std::chrono::milliseconds deadline;
    bool asksForTheIndex;
  } cases[] = {
      {"endless version", endless, {index}, 100ms, false},
      {"trickled version",
       {.content = version, .pause = 20ms, .pieceSize = 1},
       {index},
       100ms,
       false},
      {"endless index", {version}, endless, 1s, true},
      {"trickled index", {version}, trickle, 1s, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(hostile.Url());
    DownloadLimits& limits = Runtime::Get<DownloadLimits>();
    limits = {
        .versionFileBytes = 4096, .indexBytes = 8192, .deadline = c.deadline, .retryPauses = {}};
    hostile.Serve("/version.xml", c.version);
    hostile.Serve("/res_index.xml", c.index);
    const std::size_t before = hostile.Requests().size();
    EXPECT_EQ(Check(), Status::Error);
    const auto requests = hostile.Requests();
    const bool askedForTheIndex =
        std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                    [](const auto& request) { return request.path == "/res_index.xml"; });
    EXPECT_EQ(askedForTheIndex, c.asksForTheIndex);
    if (c.asksForTheIndex) {
      EXPECT_EQ(Stored("Upgrade/version.xml"), version.substr(4));
    }
    std::uintmax_t stored = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
      if (file.is_regular_file()) stored += file.file_size();
    }
    EXPECT_LE(stored, 4096 + 8192 + 1000);  // and the local copies
  }
  // An honest answer is not held to the short deadline, which a busy machine may miss.
  Runtime::Get<DownloadLimits>().deadline = DownloadLimits{}.deadline;
  hostile.Serve("/version.xml", {version});
  hostile.Serve("/res_index.xml", {index});
  EXPECT_EQ(Check(), Status::NeedResources);
}

TEST_F(HotUpdate, FaultyServerIsAnErrorThoughAnEarlierIndexIsAtHand) {
  const std::string local = "file://" + (ownPackage / "assets/res_index.xml").string();
  const auto indexAt = [](const std::string& url) {
    return VersionFile("1.0", "6", "riUrl=\"" + url + "\"");
  };
  server.Serve("/away", {.status = 302, .headers = {{"Location", local}}});
  server.Serve("/page", {"<html/>"});
  server.Serve("/elsewhere", {Index(ball.Entry())});
  const std::pair<std::string, int> versionsAndErrors[] = {
      {indexAt(server.Url("/missing")), 0},
      {indexAt(local), 0},
      {indexAt(server.Url("/away")), 0},
      {indexAt(server.Url("/page")), 1},
      {VersionFile("1.0", "6", "riMD5=\"" + bat.Md5() + "\""), 0},
      {VersionFile("1.0", "six"), 1},
      {"<Other/>", 1},
      {"<Upgr", 1}};
  for (const auto& [version, logged] : versionsAndErrors) {
    SCOPED_TRACE(version);
    PublishVersion(indexAt(server.Url("/elsewhere")));
    EXPECT_EQ(Check(), Status::NeedResources);
    PublishVersion(version);
    EXPECT_EQ(Check(), Status::Error);
    EXPECT_EQ(errors.Take(""), logged);
    EXPECT_TRUE(HasResVersion("5"));
  }
}

TEST_F(HotUpdate, NoServerOrAnUntrustedOneIsAnError) {
  const WebServer stranger(WebServer::Scheme::Https);
  for (const std::string& root : {std::string(), stranger.Url()}) {
    Restart(root);
    EXPECT_EQ(Check(), Status::Error);
  }
  EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(HotUpdate, MissingBuiltInFilesAreAnErrorBeforeAnyRequest) {
  std::filesystem::remove_all(ownPackage / "assets");
  EXPECT_EQ(Check(), Status::Error);
  BuildIn("version.xml", VersionFile("1.1", "5"));
  EXPECT_EQ(Check(), Status::Error);
  EXPECT_EQ(errors.Take("CRI is not exist."), 1);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HotUpdate, ChecksTakeTurnsEvenWhenOneIsStopped) {
  const auto other = std::make_shared<VOUpgrade>();
  // Stopped once it has asked the server, so that what it asked goes on.
  const RoutineHandle stopped = Start(VersionChecker::Inst().CheckUpgrade(other));
  StepUntil([&] { return !server.Requests().empty(); });
  stopped.Stop();
  Start(VersionChecker::Inst().CheckUpgrade(other));
  EXPECT_EQ(Check(), Status::NeedResources);
  EXPECT_EQ(other->status, Status::NeedResources);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 12u);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_THAT(requests[i].target, HasSubstr(i % 4 < 2 ? "version.xml" : "res_index.xml"));
  }
}

}  // namespace
}  // namespace sweetspot
