#include "hotupdate/check/data_folder.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/version_def.h"
#include "platform/core/runtime.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"

namespace sweetspot::DataFolder {
namespace {

namespace fs = std::filesystem;
using namespace VersionDef;

// The files in the upgrade folder that a check or an update only drafts, or fetches afresh.
constexpr const char* kScratch[] = {"client_verion.xml.tmp", "cri.xml.tmp", TEMP_FILE_NAME, SRI_XML,
                                    VERSION_XML};

fs::file_status StatusOf(const std::string& path) {
  std::error_code missing;
  return fs::symlink_status(path, missing);
}

// A name as we store a downloaded file: a file name, an underscore and an MD5.
bool IsStoredName(const std::string& name) {
  return IsMD5FileName(name) &&
         name.find_first_not_of("0123456789abcdef", name.size() - MD5Len) == std::string::npos;
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

bool IsWhole(const std::string& folder, const ResEntry& entry) {
  return HasItsSize(folder, entry).value_or(false) &&
         Md5::OfFile(folder + entry.Md5Filename()) == entry.md5;
}

// The MD5s under which each listed name is stored.
using Listing = std::unordered_map<std::string, std::unordered_set<std::string>>;

void List(Listing& listing, const ResEntry& entry) { listing[entry.file].insert(entry.md5); }

}  // namespace

std::string Path() { return VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol(); }

std::string PathOf(std::string_view name) { return Path().append(name); }

void ClearTheWay() {
  const std::string upgrade = PathOf(UPGRADE);
  if (fs::exists(StatusOf(upgrade)) && !fs::is_directory(StatusOf(upgrade))) {
    LogW::Error("The upgrade folder's name holds no folder, which is kept as {0}",
                LocalInfo::SetAside(upgrade));
  }
  const std::string index = LocalInfo::PathOf(CRI_XML);
  const std::pair<std::string, const char*> kept[] = {
      {LocalInfo::PathOf(CLIENT_VERSION_XML), "the local version file"},
      {index, "the local resource index"},
      {ResourceIndex::JournalOf(index), "the local resource index's journal"},
  };
  for (const auto& [path, what] : kept) {
    if (!Files::HoldsOtherThanAFile(path)) continue;
    LogW::Error("Cannot read {0}, which is kept as {1}: it is no file", what,
                LocalInfo::SetAside(path));
  }
  for (const char* name : kScratch) {
    const std::string path = LocalInfo::PathOf(name);
    if (Files::HoldsOtherThanAFile(path)) fs::remove_all(path);
  }
}

bool IsAsLongAs(const std::string& path, const ResEntry& entry) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return !error && std::optional<std::int64_t>(static_cast<std::int64_t>(size)) == entry.Size();
}

std::optional<bool> HasItsSize(const std::string& folder, const ResEntry& entry) {
  const std::string path = folder + entry.Md5Filename();
  const fs::file_status status = StatusOf(path);
  if (!fs::exists(status)) return std::nullopt;
  return fs::is_regular_file(status) && IsAsLongAs(path, entry);
}

ResourceIndex::IsInPlace InPlaceIn(std::string folder) {
  return [folder = std::move(folder)](const ResEntry& entry) {
    return HasItsSize(folder, entry).value_or(false);
  };
}

void MakeWayFor(const ResEntry& entry) {
  const std::string path = PathOf(entry.Md5Filename());
  if (!Files::HoldsOtherThanAFile(path)) return;
  LogW::Error("{0} holds no file, which is kept as {1}", path, Files::MoveAside(path));
}

Routine FindInPlace(std::shared_ptr<std::vector<bool>> whole, std::vector<ResEntry> entries) {
  whole->assign(entries.size(), false);
  Routine finding =
      OnWorkerThread([whole, entries = std::move(entries), folder = Path()](std::stop_token stop) {
        for (std::size_t i = 0; i < entries.size() && !stop.stop_requested(); ++i)
          (*whole)[i] = IsWhole(folder, entries[i]);
      });
  co_await finding;
}

void PlacedFiles::Poll() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kBatchSpacing = std::chrono::milliseconds(100);
  constexpr std::size_t kLargestBatch = 256;
  if (hasFailed_) return;
  try {
    if (batch_) {
      if (!batch_->IsDone()) return;
      const WorkerTask ended = *batch_;
      batch_.reset();
      ended.Rethrow();
      for (const ResEntry& entry : std::exchange(syncing_, {})) index_.UpdateCRIForRes(entry);
    }
    if (waiting_.empty()) return;
    if (!isFlushing_ && waiting_.size() < kLargestBatch &&
        Clock::now() < lastBatch_ + kBatchSpacing)
      return;
    lastBatch_ = Clock::now();
    syncing_ = std::exchange(waiting_, {});
    batch_ = WorkerTask::Start([data = Path()](std::stop_token) { Files::SyncFileSystem(data); });
  } catch (const std::exception& error) {
    LogW::Error("Cannot enter the files that the update placed: {0}", error.what());
    hasFailed_ = true;
  }
}

Routine PlacedFiles::KeepEntering(std::shared_ptr<PlacedFiles> placed) {
  for (;;) {
    placed->Poll();
    co_await NextFrame();
  }
}

Routine PlacedFiles::Flush() {
  isFlushing_ = true;
  while (!hasFailed_ && (batch_ || !waiting_.empty())) co_await NextFrame();
  isFlushing_ = false;
}

Routine DeleteReplaced() {
  const DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  const auto deleted = std::make_shared<std::size_t>(0);
  Routine deleting = OnWorkerThread([deleted, folder = Path(), local = LocalInfo::PathOf(CRI_XML),
                                     server = LocalInfo::PathOf(SRI_XML),
                                     localBounds = limits.LocalIndexBounds(),
                                     serverBounds = limits.IndexBounds()](std::stop_token stop) {
    Listing listing;
    if (Files::IsPlainFile(local)) {
      const ResourceIndex index = ResourceIndex::OpenLocal(local, localBounds, InPlaceIn(folder));
      for (const ResEntry& entry : index.Entries()) List(listing, entry);
      if (const std::optional<ResEntry> marked = index.Downloading()) List(listing, *marked);
    }
    if (Files::IsPlainFile(server)) {
      for (const ResEntry& entry : ResourceIndex(server, serverBounds).Entries())
        List(listing, entry);
    }
    std::unordered_set<std::string> folders;
    for (const auto& [file, md5s] : listing) folders.insert(FolderOf(file));
    for (const std::string& named : folders) {
      if (stop.stop_requested()) return;
      // A file that cannot be looked at or deleted is passed over, and the walk goes on.
      std::error_code walking;
      for (fs::directory_iterator at(folder + named, walking), end; !walking && at != end;
           at.increment(walking)) {
        const std::string name = at->path().filename().string();
        std::error_code unknown;
        if (!IsStoredName(name) || !fs::is_regular_file(at->symlink_status(unknown))) continue;
        const std::size_t underscore = name.rfind('_');
        const auto listed = listing.find(named + name.substr(0, underscore));
        if (listed == listing.end() || listed->second.contains(name.substr(underscore + 1)))
          continue;
        if (fs::remove(at->path(), unknown)) ++*deleted;
      }
    }
  });
  co_await deleting;
  if (*deleted > 0) LogW::Info("Deleted {0} files that updates replaced", *deleted);
}

Routine DeleteFilesOf(std::vector<ResEntry> entries) {
  if (entries.empty()) co_return;
  Routine deleting =
      OnWorkerThread([entries = std::move(entries), folder = Path()](std::stop_token) {
        for (const ResEntry& entry : entries) {
          const std::string path = folder + entry.Md5Filename();
          if (fs::is_regular_file(StatusOf(path))) fs::remove(path);
        }
      });
  co_await deleting;
}

}  // namespace sweetspot::DataFolder
