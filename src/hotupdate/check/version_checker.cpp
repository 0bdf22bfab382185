#include "hotupdate/check/version_checker.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "framework/timing/driver_object.h"
#include "hotupdate/check/data_folder.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/version_download_functions.h"
#include "hotupdate/download/worker_thread.h"
#include "hotupdate/version_def.h"
#include "hotupdate/version_runtime.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/io/http.h"

namespace sweetspot {
namespace {

using namespace VersionDef;
using LocalInfo::PathOf;
using VersionDownloadFunctions::Download_BS;
using VersionDownloadFunctions::Download_NoBS;

constexpr int kMaxRetry = 2;
constexpr int kSizePrefixBytes = 4;

// Logs an exception that leaves the step as an error.
bool Succeeds(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    LogW::Error("{0}", error.what());
    return false;
  }
}

// Logs an exception that leaves the routine as an error, as Succeeds does for a step.
Routine Logged(Routine routine) {
  try {
    co_await routine;
  } catch (const std::exception& error) {
    LogW::Error("{0}", error.what());
  }
}

// In the data folder only with the size that the index gives it, so that a file that a power cut
// left short is fetched again; else built in.
bool CheckResExist(const ResEntry& entry) {
  if (const std::optional<bool> sized = DataFolder::HasItsSize(DataFolder::Path(), entry))
    return *sized;
  return IsStreamingFileExists(ReplaceAll(entry.Md5Filename(), "//", "/"));
}

// 0 when the sum makes no sense.
std::int64_t TotalSize(const std::vector<ResEntry>& entries) {
  std::int64_t sum = 0;
  for (const ResEntry& entry : entries) {
    const std::optional<std::int64_t> size = entry.Size();
    if (!size || *size > std::numeric_limits<std::int64_t>::max() - sum) return 0;
    sum += *size;
  }
  return sum;
}

std::string EscapePath(const std::string& path) {
  return ReplaceAll(Http::Escape(path), "%2F", "/");
}

// A file cannot lie where a folder of another entry's file goes, under its name or its stored
// name, nor the other way round.
void RequireFoldersThatAreNoEntries(const std::vector<ResEntry>& entries) {
  std::unordered_set<std::string> names;
  for (const ResEntry& entry : entries) {
    names.insert(entry.file);
    names.insert(entry.Md5Filename());
  }
  for (const ResEntry& entry : entries) {
    for (std::size_t slash = entry.file.find('/'); slash != std::string::npos;
         slash = entry.file.find('/', slash + 1)) {
      const std::string folder = entry.file.substr(0, slash);
      if (!names.contains(folder)) continue;
      throw std::runtime_error(fmt::format(
          "The server's index has the entry {:?} in the folder {:?}, which is another entry's file",
          entry.file, folder));
    }
  }
}

// Looks at the files of the entries from `first` on, a job's worth, where it has not yet.
Routine LookInPlace(std::vector<std::optional<bool>>& known, const std::vector<ResEntry>& entries,
                    std::size_t first) {
  if (known[first]) co_return;
  std::vector<std::size_t> unknown;
  std::vector<ResEntry> looked;
  for (std::size_t i = first; i < entries.size() && looked.size() < DataFolder::kFilesPerJob; ++i) {
    if (known[i]) continue;
    unknown.push_back(i);
    looked.push_back(entries[i]);
  }
  const auto whole = std::make_shared<std::vector<bool>>();
  co_await DataFolder::FindInPlace(whole, std::move(looked));
  for (std::size_t at = 0; at < unknown.size(); ++at) known[unknown[at]] = (*whole)[at];
}

// The bytes that came for an entry, with its MD5 but fewer than it says, would be taken for a file
// that every later check asks for again: they go.
bool IsAsLongAsItsEntry(const std::string& partial, const ResEntry& entry) {
  if (DataFolder::IsAsLongAs(partial, entry)) return true;
  std::error_code error;
  LogW::Error("{0} came with {1} bytes, where its entry gives {2}", entry.file,
              std::filesystem::file_size(partial, error), entry.size);
  std::filesystem::remove(partial, error);
  return false;
}

// Stops the routine when it goes.
class StopsOnExit {
 public:
  explicit StopsOnExit(RoutineHandle routine) : routine_(std::move(routine)) {}
  ~StopsOnExit() { routine_.Stop(); }
  StopsOnExit(const StopsOnExit&) = delete;
  StopsOnExit& operator=(const StopsOnExit&) = delete;

 private:
  RoutineHandle routine_;
};

}  // namespace

void VersionChecker::OnCreate() { dummyMONO_ = &CreateDriverObject("[CoroutineDebugger]"); }

Routine VersionChecker::CheckUpgrade(Record checkStatus) {
  while (IsBusy()) co_await NextFrame();
  const auto turn = TakeTurn();
  checkStatus->status = EClientStatus::Checking;
  checkStatus->downloadFileNum = 0;
  LogW::Info("start");
  Succeeds([] { DataFolder::ClearTheWay(); });
  // Each check fetches the server's index afresh. One that an earlier check left is of no use, and
  // would stay if this one stopped before its own came.
  Succeeds([] { LocalInfo::SafeDeleteFile(PathOf(SRI_XML)); });
  // The name map holds the client's versions. Made here, it reads a large index on a worker.
  if (!Runtime::Find<VersionRuntime>()) {
    Routine making = Logged(VersionRuntime::LoadResIndexOnWorker());
    co_await making;
  }

  clientRI_.reset();
  bool prepared = false;
  Succeeds([&] { prepared = LocalInfo::Prepare(); });
  if (prepared) {
    // A step each for the version file, for the index, and for the name map that reads it, which
    // for a large index take some milliseconds each.
    co_await NextFrame();
    const Ref<bool> ready;
    Routine preparing = Logged(PrepareLocalInfo(ready));
    co_await preparing;
    prepared = ready.Value();
  }
  if (!prepared) {
    LogW::Warning("Local file is not ready.");
    checkStatus->status = EClientStatus::Error;
    co_return;
  }

  const Ref<bool> ready;
  co_await Host(PrepareRemoteInfo(ready));
  if (!ready.Value()) {
    LogW::Warning("Remote file is not ready yet.");
    checkStatus->status = EClientStatus::Error;
    co_return;
  }
  std::optional<EClientStatus> status;
  if (Succeeds([&] { status = CheckClientStatus(*checkStatus); }) && !status) {
    co_await CompareRIFiles(checkStatus);
    if (checkStatus->diffResEle.empty()) {
      const Ref<bool> dropped;
      Routine dropping = Logged(DropUnlisted(dropped));
      co_await dropping;
      if (dropped.Value()) {
        Routine saving = Logged(clientRI_->SaveCRI());
        co_await saving;
      }
    }
    Succeeds([&] { status = ConcludeComparison(*checkStatus); });
  }
  if (status) {
    // What an earlier update replaced and a run that ended left.
    Routine deleting = Logged(DataFolder::DeleteReplaced());
    co_await deleting;
  }
  checkStatus->status = status.value_or(EClientStatus::Error);
  LogW::Info("Client status: {0}", NameOf(checkStatus->status));
}

Routine VersionChecker::UpdateResource(Record checkStatus, OnProgress onProgress) {
  while (IsBusy()) co_await NextFrame();
  if (checkStatus->status != EClientStatus::NeedResources) co_return;
  const auto turn = TakeTurn();
  Succeeds([] { DataFolder::ClearTheWay(); });

  const Ref<bool> downloaded;
  co_await Host(DownloadResources(downloaded, checkStatus, onProgress));
  if (!downloaded.Value()) {
    LogW::Warning("Download resources failed.");
    co_return;
  }
  LocalInfo::UpdateLocalResVersion(serverVersion_.resVersion);
  Routine reloading = Logged(VersionRuntime::LoadResIndexOnWorker());
  co_await reloading;
  // Only now does nothing name the files that the update replaced.
  Routine deleting = Logged(DataFolder::DeleteReplaced());
  co_await deleting;
  checkStatus->status = EClientStatus::OK;
  LogW::Info("end");
}

bool VersionChecker::IsBusy() const {
  return !turn_.expired() || hosted_.IsRunning() || AnyWorkerIsRunning();
}

std::shared_ptr<void> VersionChecker::TakeTurn() {
  auto turn = std::make_shared<bool>();
  turn_ = turn;
  return turn;
}

Routine VersionChecker::Host(Routine routine) {
  hosted_ = dummyMONO_->StartRoutine(std::move(routine));
  while (hosted_.IsRunning()) co_await NextFrame();
}

// What cannot be read is set aside, the journal alone when only the journal is bad, and the check
// goes on from what is left, so that the next update heals it.
Routine VersionChecker::PrepareLocalInfo(Ref<bool> ret) {
  const std::string index = PathOf(CRI_XML);
  const std::string journal = ResourceIndex::JournalOf(index);
  const Ref<bool> seeded;
  co_await SeedLocalIndex(seeded);
  if (!seeded.Value()) co_return;
  std::string indexFault;
  std::string journalFault;
  try {
    co_await OpenLocalIndex();
  } catch (const JournalFault& error) {
    journalFault = error.what();
  } catch (const std::exception& error) {
    indexFault = error.what();
  }
  if (!journalFault.empty()) {
    LogW::Error("Cannot read the local resource index's journal, which is kept as {0}: {1}",
                LocalInfo::SetAside(journal), journalFault);
    Routine reloading = Logged(VersionRuntime::LoadResIndexOnWorker());
    co_await reloading;
    co_await OpenLocalIndex();
  } else if (!indexFault.empty()) {
    LogW::Error("Cannot read the local resource index, which is kept as {0}: {1}",
                LocalInfo::SetAside(index), indexFault);
    co_await SeedLocalIndex(seeded);
    if (!seeded.Value()) co_return;
    co_await OpenLocalIndex();
  }
  for (const std::string& edit : clientRI_->RefusedEdits()) {
    LogW::Error("The local resource index's journal holds {0:?}, which is no edit of ours", edit);
  }
  // An index that would be past its bounds stays in its journal, until an update makes room.
  if (clientRI_->HasJournal()) {
    Routine saving = Logged(clientRI_->SaveCRI());
    co_await saving;
  }
  ret.SetValue(true);
}

// The built-in index is read here, where the device answers, and written on a worker, since a
// large one takes some milliseconds to reach the disk.
Routine VersionChecker::SeedLocalIndex(Ref<bool> ret) {
  const LocalInfo::IndexState state = LocalInfo::PrepareIndex();
  ret.SetValue(state != LocalInfo::IndexState::Unseedable);
  if (state != LocalInfo::IndexState::Missing) co_return;
  const auto seed = std::make_shared<const Bytes>(LoadBytesFromStreamingAssets(RES_INDEX_XML));
  Routine writing = OnWorkerThread(
      [seed, path = PathOf(CRI_XML)](std::stop_token) { Files::WriteAtomically(path, *seed); });
  co_await writing;
  Routine reloading = Logged(VersionRuntime::LoadResIndexOnWorker());
  co_await reloading;
}

// On a worker, since the parser takes some milliseconds for a large index.
Routine VersionChecker::OpenLocalIndex() {
  const auto opened = std::make_shared<std::optional<ResourceIndex>>();
  Routine reading = OnWorkerThread([opened, path = PathOf(CRI_XML),
                                    bounds = Runtime::Get<DownloadLimits>().LocalIndexBounds(),
                                    folder = DataFolder::Path()](std::stop_token) {
    opened->emplace(ResourceIndex::OpenLocal(path, bounds, DataFolder::InPlaceIn(folder)));
  });
  co_await reading;
  clientRI_ = std::move(*opened);
}

void VersionChecker::LoadServerVersion() {
  const pugi::xml_document document = LoadXmlDocFromFile(
      PathOf(VERSION_XML), {.bytes = Runtime::Get<DownloadLimits>().versionFileBytes});
  const pugi::xml_node upgrade = document.child(UPGRADE);
  if (!upgrade) throw std::runtime_error("The server's version file has no Upgrade element");
  const auto text = [&](const char* name) { return upgrade.attribute(name).value(); };
  serverVersion_ = {text(RES_VERSION), text(APP_VERSION), text(UPDATE_URL), text(UPDATE_MD5),
                    text(RI_URL),      text(RI_MD5),      text(NOTICE)};
}

// On a worker, as the local index. One that is refused or cannot be read goes, so that no later
// check takes it.
Routine VersionChecker::LoadServerIndex(Ref<bool> ret) {
  const auto entries = std::make_shared<std::vector<ResEntry>>();
  serverRI_.clear();
  try {
    Routine reading =
        OnWorkerThread([entries, path = PathOf(SRI_XML),
                        bounds = Runtime::Get<DownloadLimits>().IndexBounds()](std::stop_token) {
          *entries = ResourceIndex(path, bounds).Entries();
          const auto unsafe = std::ranges::find_if_not(*entries, &ResEntry::IsSafe);
          if (unsafe != entries->end()) {
            throw std::runtime_error(
                fmt::format("The server's index has the unsafe entry {:?} of size {:?}",
                            unsafe->Md5Filename(), unsafe->size));
          }
          RequireFoldersThatAreNoEntries(*entries);
        });
    co_await reading;
  } catch (const std::exception& error) {
    LogW::Error("{0}", error.what());
    Succeeds([] { LocalInfo::SafeDeleteFile(PathOf(SRI_XML)); });
    co_return;
  }
  serverRI_ = std::move(*entries);
  ret.SetValue(true);
}

Routine VersionChecker::PrepareRemoteInfo(Ref<bool> ret) {
  LogW::Info("Prepare remote info");
  const DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  const Ref<bool> fetched;
  co_await Download_NoBS(fetched, remoteUrl_ + "/" + VERSION_XML, PathOf(VERSION_XML),
                         kSizePrefixBytes, "", kMaxRetry, limits.versionFileBytes);
  if (!fetched.Value() || !Succeeds([this] { LoadServerVersion(); })) co_return;

  const std::string indexUrl =
      serverVersion_.riUrl.empty() ? remoteUrl_ + "/" + RES_INDEX_XML : serverVersion_.riUrl;
  co_await Download_NoBS(fetched, indexUrl, PathOf(SRI_XML), 0, serverVersion_.riMD5, kMaxRetry,
                         limits.indexBytes);
  if (!fetched.Value()) co_return;
  const Ref<bool> loaded;
  co_await LoadServerIndex(loaded);
  if (!loaded.Value()) co_return;

  ret.SetValue(true);
  co_await NextFrame();
}

std::optional<EClientStatus> VersionChecker::CheckClientStatus(VOUpgrade& status) const {
  const ServerVersion& server = serverVersion_;
  const CVersion resVersion(server.resVersion);
  const CVersion lowestAppVersion(server.appVersion);
  LogW::Info("res version: {0}", resVersion.ToString());
  LogW::Info("lowest app version: {0}", lowestAppVersion.ToString());
  LogW::Info("update URL: {0}", server.updateUrl);
  LogW::Info("update MD5: {0}", server.updateMD5);
  LogW::Info("ri URL: {0}", server.riUrl);
  LogW::Info("ri MD5: {0}", server.riMD5);
  LogW::Info("notice: {0}", server.notice);
  status.lowestAppVersion = lowestAppVersion;
  status.notice = Trim(server.notice);

  const VersionRuntime& client = VersionRuntime::Inst();
  if (*client.clientAppVersion < lowestAppVersion) {
    status.clientUrl = server.updateUrl;
    status.clientMD5 = server.updateMD5;
    return EClientStatus::NeedNewClient;
  }
  if (*client.clientResVersion >= resVersion) return EClientStatus::OK;
  return std::nullopt;
}

// A slice of the entries a step, so that no step of a check of many thousands is longer than a
// frame: each entry is a look-up and may be two looks at the disk, some 8 microseconds.
Routine VersionChecker::CompareRIFiles(Record record) const {
  constexpr int kEntriesPerStep = 400;
  LogW::Info("CompareRIFiles start");
  std::vector<ResEntry>& changed = record->diffResEle;
  changed.clear();
  int inStep = 0;
  for (const ResEntry& entry : serverRI_) {
    if (++inStep > kEntriesPerStep) {
      inStep = 1;
      co_await NextFrame();
    }
    const std::optional<ResEntry> local = clientRI_->Find(entry.file);
    if (!local) {
      LogW::Info("{0} is not in CRI!", entry.file);
    } else if (local->md5 != entry.md5) {
      LogW::Info("{0} md5 not match!", entry.file);
    } else if (!CheckResExist(entry)) {
      LogW::Info("{0} is not exist!", entry.file);
    } else {
      continue;
    }
    changed.push_back(entry);
  }
  LogW::Info("CompareRIFiles end");
}

EClientStatus VersionChecker::ConcludeComparison(VOUpgrade& status) const {
  if (status.diffResEle.empty()) {
    LocalInfo::UpdateLocalResVersion(serverVersion_.resVersion);
    return EClientStatus::OK;
  }
  status.downloadSize = TotalSize(status.diffResEle);
  return EClientStatus::NeedResources;
}

// The partial file is kept only for the entry that it belongs to.
std::optional<std::size_t> VersionChecker::ResumedPosition(
    const std::vector<ResEntry>& entries) const {
  if (const std::optional<ResEntry> marked = clientRI_.value().Downloading()) {
    const auto found = std::ranges::find(entries, marked->Md5Filename(), &ResEntry::Md5Filename);
    const auto position = found == entries.end() ? -1 : found - entries.begin();
    LogW::Info("Try resume {0}({1}) idx: {2}", marked->file, marked->md5, position);
    if (position >= 0) return static_cast<std::size_t>(position);
  }
  LocalInfo::SafeDeleteFile(PathOf(TEMP_FILE_NAME));
  return std::nullopt;
}

// Once the device has all that the server lists, the entries that neither the server's index nor
// the built-in one lists go, their files first. The built-in entries stay: their files are in the
// package, and the server has none of them to send, should it list them again. An index of the
// server's that lists nothing is no word on what to keep. The built-in index is read here, where
// the device answers, and parsed on a worker.
Routine VersionChecker::DropUnlisted(Ref<bool> dropped) {
  dropped.SetValue(false);
  if (serverRI_.empty()) co_return;
  const auto listed = std::make_shared<std::unordered_set<std::string>>();
  const auto builtIn = std::make_shared<const Bytes>(LoadBytesFromStreamingAssets(RES_INDEX_XML));
  Routine reading = OnWorkerThread([listed, builtIn](std::stop_token) {
    for (const ResEntry& entry : ResourceIndex::FromText(*builtIn, RES_INDEX_XML).Entries())
      listed->insert(entry.file);
  });
  co_await reading;
  for (const ResEntry& entry : serverRI_) listed->insert(entry.file);
  std::vector<ResEntry> unlisted = clientRI_->Entries();
  std::erase_if(unlisted, [&](const ResEntry& entry) { return listed->contains(entry.file); });
  if (unlisted.empty()) co_return;
  co_await DataFolder::DeleteFilesOf(unlisted);
  clientRI_->KeepOnly(*listed);
  LogW::Info("Dropped {0} entries that the server no longer lists", unlisted.size());
  dropped.SetValue(true);
}

// An index that grew past its bounds would stop every later check, so what the server no longer
// lists goes first.
Routine VersionChecker::MakeRoomFor(Ref<bool> ret, Record record) {
  const std::vector<ResEntry>& entries = record->diffResEle;
  if (clientRI_->HasRoomFor(entries)) {
    ret.SetValue(true);
    co_return;
  }
  const Ref<bool> dropped;
  co_await DropUnlisted(dropped);
  co_await clientRI_->SaveCRI();
  ret.SetValue(clientRI_->HasRoomFor(entries));
  if (!ret.Value())
    LogW::Error("The local resource index has no room for {0} more entries", entries.size());
}

// A file goes into place first, its entry once its bytes are on the disk, and the mark last, so
// that a run that ends at any moment, or a power cut, leaves either a file to resume or one in
// place, which the next update enters in its turn if it is whole: so the index ends as one that no
// run stopped, in the same order.
Routine VersionChecker::DownloadResources(Ref<bool> ret, Record record, OnProgress onProgress) {
  const std::string partial = PathOf(TEMP_FILE_NAME);
  const VersionDownloadFunctions::OnProgress report = [record, onProgress](std::int64_t bytes) {
    record->currentFileDownloadedSize = bytes;
    if (onProgress) onProgress(*record);
  };
  std::vector<ResEntry>& entries = record->diffResEle;
  std::optional<std::size_t> resumed = ResumedPosition(entries);
  const Ref<bool> hasRoom;
  co_await MakeRoomFor(hasRoom, record);
  if (!hasRoom.Value()) co_return;

  const auto placed = std::make_shared<DataFolder::PlacedFiles>(*clientRI_);
  const StopsOnExit entering(
      dummyMONO_->StartRoutine(DataFolder::PlacedFiles::KeepEntering(placed)));
  std::vector<std::optional<bool>> inPlace(entries.size());
  bool fetchedAll = true;
  int count = 0;
  for (std::size_t i = 0; i < entries.size() && !placed->HasFailed(); ++i) {
    co_await LookInPlace(inPlace, entries, i);
    // The file that the last run was fetching comes before any other is fetched, so that the
    // partial file is its own; after those before it that lie in place, which that run placed
    // but did not enter.
    if (!*inPlace[i] && resumed && *resumed > i) {
      const auto from = static_cast<std::ptrdiff_t>(i);
      const auto to = static_cast<std::ptrdiff_t>(*resumed);
      std::rotate(entries.begin() + from, entries.begin() + to, entries.begin() + to + 1);
      std::rotate(inPlace.begin() + from, inPlace.begin() + to, inPlace.begin() + to + 1);
      resumed = i;
      co_await LookInPlace(inPlace, entries, i);
    }
    if (resumed == i) resumed.reset();
    const ResEntry& entry = entries[i];
    record->currentFileName = entry.file;
    record->currentFileTotalSize = entry.Size().value_or(0);
    if (!*inPlace[i]) {
      const std::filesystem::path target = DataFolder::PathOf(entry.Md5Filename());
      Files::CreateFolders(target.parent_path());
      clientRI_->SetAsDownloadingNode(entry);
      const Ref<bool> fetched;
      co_await Download_BS(fetched, remoteUrl_ + "/" + EscapePath(entry.Md5Filename()), partial,
                           entry.md5, kMaxRetry, report, record->currentFileTotalSize);
      if (!fetched.Value() || !IsAsLongAsItsEntry(partial, entry)) {
        fetchedAll = false;
        break;
      }
      DataFolder::MakeWayFor(entry);
      std::filesystem::rename(partial, target);
    }
    placed->Add(entry);
    record->downloadFileNum = ++count;
  }
  co_await placed->Flush();
  if (placed->HasFailed()) co_return;
  if (clientRI_->Downloading()) clientRI_->DeleteDownloadingNode();
  if (!fetchedAll) co_return;
  const Ref<bool> dropped;
  co_await DropUnlisted(dropped);
  co_await clientRI_->SaveCRI();
  ret.SetValue(true);
  co_await NextFrame();
}

}  // namespace sweetspot
