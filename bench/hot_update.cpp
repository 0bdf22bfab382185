/*
 * Measures what an update, a heal and a check of resources cost against an HTTP server in a forked
 * child. ResourceSet derives each file from its number alone, so the server and the measuring
 * process agree on names and content without sharing memory. Each measurement builds a fresh
 * UpdatingDevice, steps the loop until its routines end, and throws if the status in the shared
 * record is not the one expected.
 */
#include "hot_update.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "framework/ref.h"
#include "hotupdate/check/version_checker.h"
#include "hotupdate/download/download_limits.h"
#include "platform/core/loop.h"
#include "platform/core/runtime.h"
#include "platform/device/headless_device.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/md5.h"
#include "scratch/temp_folder.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::string Resource::Entry() const {
  return fmt::format(R"(<Res file="{}" size="{}" md5="{}"/>)", file, content.size(), md5);
}

// Some 330 bytes each, as a prop's bundle of a few hundred bytes.
Resource ResourceSet::At(int i) const {
  // 37 and 463 share no factor, so the lengths pass through every value from 100 to 562 before
  // they repeat: file 13 gets 100 + 481 % 463 = 118 letters.
  std::string content(100 + static_cast<std::size_t>(i * 37 % 463),
                      'a' + static_cast<char>(i % 26));
  // Letter and length together repeat after 26 * 463 = 12038 files, so without the number files 0
  // and 12038 would have the same content and MD5.
  content += std::to_string(i);
  std::string md5 = Md5::Of(AsBytes(content));
  return {fmt::format("{}{:05}{}", prefix, i, suffix), std::move(content), std::move(md5)};
}

std::string ResourceSet::Index() const {
  std::string index = "<Root><Resources>";
  for (int i = 0; i < files; ++i) index += At(i).Entry();
  return index + "</Resources></Root>";
}

namespace {

std::string VersionFile(const std::string& res) {
  return fmt::format(R"(<Upgrade app_version="1.0" res_version="{}"/>)", res);
}

// With the count in front that the server sends.
std::string Prefixed(const std::string& text) {
  std::string prefix;
  // Four bytes, the lowest first: a text of 300 bytes gets 44, 1, 0, 0.
  for (const int shift : {0, 8, 16, 24}) prefix += static_cast<char>(text.size() >> shift);
  return prefix + text;
}

std::int64_t BytesWrittenSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::int64_t value = 0;
  while (io >> key >> value) {
    // This counts the bytes handed to write calls, whether or not they reach a disk.
    if (key == "wchar:") return value;
  }
  throw std::runtime_error("No count of bytes written");
}

// The engine's log writes a few lines a file, which would hide the table: they go nowhere, and
// still count as written.
class SilentErrorStream {
 public:
  // Redirects the descriptor itself, so whatever the process writes to it is silenced, from any
  // thread, until the destructor puts the saved copy back.
  SilentErrorStream() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~SilentErrorStream() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

// A device with version 1.0 and resources 1, and the built-in index given. Its name map is made by
// the check, as it is in a harness whose scene loads nothing before it.
struct UpdatingDevice {
  UpdatingDevice(const std::string& url, const std::string& builtInIndex) {
    Files::CreateFolders(package / "assets");
    Files::WriteAtomically(package / "assets/version.xml", AsBytes(VersionFile("1")));
    Files::WriteAtomically(package / "assets/res_index.xml", AsBytes(builtInIndex));
    // The runtime starts only once the package is filled, and the settings below belong to it, so
    // they come after.
    runtime.emplace();
    Runtime::Provide<Device, HeadlessDevice>(
        DeviceSetup{.persistentDataFolder = data.Path(), .packageFolder = package.Path()});
    Runtime::Get<VersionSetting>().update_root = url;
  }

  // Steps the loop until the routine ends, and notes the longest step.
  void Run(Routine routine, std::chrono::milliseconds rest = {}) {
    const RoutineHandle run = Runtime::Get<RoutineHost>().Start(std::move(routine));
    while (run.IsRunning()) {
      const Clock::time_point start = Clock::now();
      Loop::Step();
      // Only the step is timed, not the rest after it. The maximum and the count run on over all
      // routines of one device, so a check and its update are reported together.
      longestStep = std::max(longestStep, std::chrono::duration<double>(Clock::now() - start));
      ++steps;
      std::this_thread::sleep_for(rest);
    }
  }

  TempFolder data;
  TempFolder package;
  // Declared after the folders, so that it is destroyed while they still exist.
  std::optional<Runtime> runtime;
  std::chrono::duration<double> longestStep{0};
  std::int64_t steps = 0;
  // The check leaves its result here and the update goes on from it, so both must be given the
  // same record.
  const VersionChecker::Record record = std::make_shared<VOUpgrade>();
};

// Each file of the set at its stored name in the folder.
void Place(const ResourceSet& set, const std::filesystem::path& folder) {
  for (int i = 0; i < set.files; ++i) {
    const Resource resource = set.At(i);
    const std::filesystem::path file = folder / resource.Name();
    Files::CreateFolders(file.parent_path());
    // The folder must not hold these files yet, since appending would add the content a second
    // time.
    Files::Append(file, AsBytes(resource.content));
  }
}

double PlainFetch(const UpdateServer& server) {
  const TempFolder folder;
  const ResourceSet& set = server.Set();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < set.files; ++i) {
    // Making the resource again for its name falls within the timed span too.
    const Resource resource = set.At(i);
    const std::string path = folder / fmt::format("{:05}", i);
    Http::Download({.url = server.Url() + "/" + Http::Escape(resource.Name())}, {},
                   [&](ByteView block) { Files::Append(path, block); });
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

UpdateServer::UpdateServer(ResourceSet set) : set_(std::move(set)) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe for the server's address");
  pid_ = fork();
  if (pid_ == 0) {
    close(ends[0]);
    WebServer web;
    web.Serve("/version.xml", {Prefixed(VersionFile("2"))});
    web.Serve("/res_index.xml", {set_.Index()});
    for (int i = 0; i < set_.files; ++i) {
      Resource resource = set_.At(i);
      web.Serve("/" + resource.Name(), {std::move(resource.content)});
    }
    // The address is sent only after every file is registered, so a parent that has it can ask for
    // any of them. The newline marks its end and is dropped by the parent.
    const std::string url = web.Url() + "\n";
    if (write(ends[1], url.data(), url.size()) != std::ssize(url)) std::_Exit(EXIT_FAILURE);
    pause();  // until the bench ends it
    // Leaves without running the destructors or flushing the output buffers inherited from the
    // parent.
    std::_Exit(EXIT_SUCCESS);
  }
  // With its own write end still open, the parent would never see the pipe end if the child died
  // early, and the read would hang. Closed, the read returns 0 and the constructor throws.
  close(ends[1]);
  char text[256] = {};
  const ssize_t got = read(ends[0], text, sizeof text - 1);
  close(ends[0]);
  if (got <= 1) throw std::runtime_error("The update server did not start");
  url_.assign(text, static_cast<std::size_t>(got) - 1);
}

UpdateServer::~UpdateServer() {
  // A pid of -1 would make kill signal every process it may reach, and 0 the whole process group.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaps the child, which would otherwise stay as a zombie until the bench ends.
  waitpid(pid_, nullptr, 0);
}

UpdateCost MeasureUpdate(const UpdateServer& server) {
  UpdateCost cost{.files = server.Set().files};
  const ResourceSet& set = server.Set();
  for (int i = 0; i < set.files; ++i) cost.payloadBytes += std::ssize(set.At(i).content);
  // The built-in index is empty, so no file of the set counts as present and all must be fetched.
  UpdatingDevice device(server.Url(), "<Root><Resources/></Root>");
  // Runs before the count of written bytes is first read, so that its own files stay out of the
  // update's figure.
  cost.plainSeconds = PlainFetch(server);
  {
    const SilentErrorStream silence;
    const std::int64_t writtenBefore = BytesWrittenSoFar();
    const Clock::time_point start = Clock::now();
    device.Run(VersionChecker::Inst().CheckUpgrade(device.record));
    if (device.record->status != EClientStatus::NeedResources)
      throw std::runtime_error("The check found nothing to update");
    device.Run(VersionChecker::Inst().UpdateResource(device.record));
    cost.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    cost.bytesWritten = BytesWrittenSoFar() - writtenBefore;
  }
  if (device.record->status != EClientStatus::OK) throw std::runtime_error("The update failed");
  // Read only after the status is known to be OK, when the finished index is in the data folder.
  cost.finalIndexBytes =
      static_cast<std::int64_t>(std::filesystem::file_size(device.data / "Upgrade/cri.xml"));
  cost.longestStepSeconds = device.longestStep.count();
  cost.steps = device.steps;
  return cost;
}

HealCost MeasureHeal(const UpdateServer& server, std::chrono::milliseconds rest) {
  const ResourceSet& set = server.Set();
  UpdatingDevice device(server.Url(), "<Root><Resources/></Root>");
  // The files lie in the data folder but the index stays empty, so the check still asks for an
  // update.
  Place(set, device.data.Path());
  {
    const SilentErrorStream silence;
    device.Run(VersionChecker::Inst().CheckUpgrade(device.record), rest);
    if (device.record->status != EClientStatus::NeedResources)
      throw std::runtime_error("The check found nothing to heal");
    device.Run(VersionChecker::Inst().UpdateResource(device.record), rest);
  }
  if (device.record->status != EClientStatus::OK) throw std::runtime_error("The heal failed");
  return {
      .files = set.files, .steps = device.steps, .longestStepSeconds = device.longestStep.count()};
}

CheckCost MeasureCheck(const UpdateServer& server) {
  const ResourceSet& set = server.Set();
  // Here the index lists the whole set and the files lie in the package, so the check alone must
  // end with OK and no update follows.
  UpdatingDevice device(server.Url(), set.Index());
  Place(set, device.package / "assets");
  {
    const SilentErrorStream silence;
    device.Run(VersionChecker::Inst().CheckUpgrade(device.record));
  }
  if (device.record->status != EClientStatus::OK)
    throw std::runtime_error(fmt::format("The check ended {}", NameOf(device.record->status)));
  return {.entries = set.files,
          .longestStepSeconds = device.longestStep.count(),
          .steps = device.steps};
}

}  // namespace sweetspot
