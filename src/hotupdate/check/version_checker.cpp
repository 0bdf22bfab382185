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

std::string PersistentPath(const std::string& name) {
  return VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol() + name;
}

bool CheckResExist(const std::string& name) {
  return Files::Exists(PersistentPath(name)) || IsStreamingFileExists(ReplaceAll(name, "//", "/"));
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

}  // namespace

void VersionChecker::OnCreate() { dummyMONO_ = &CreateDriverObject("[CoroutineDebugger]"); }

Routine VersionChecker::CheckUpgrade(Record checkStatus) {
  while (IsBusy()) co_await NextFrame();
  const auto turn = TakeTurn();
  checkStatus->status = EClientStatus::Checking;
  checkStatus->downloadFileNum = 0;
  LogW::Info("start");
  // Each check fetches the server's index afresh. One that an earlier check left is of no use, and
  // would stay if this one stopped before its own came.
  Succeeds([] { LocalInfo::SafeDeleteFile(PathOf(SRI_XML)); });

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
    Succeeds([&] { status = ConcludeComparison(*checkStatus); });
  }
  checkStatus->status = status.value_or(EClientStatus::Error);
  LogW::Info("Client status: {0}", NameOf(checkStatus->status));
}

Routine VersionChecker::UpdateResource(Record checkStatus, OnProgress onProgress) {
  while (IsBusy()) co_await NextFrame();
  if (checkStatus->status != EClientStatus::NeedResources) co_return;
  const auto turn = TakeTurn();

  const Ref<bool> downloaded;
  co_await Host(DownloadResources(downloaded, checkStatus, onProgress));
  if (!downloaded.Value()) {
    LogW::Warning("Download resources failed.");
    co_return;
  }
  LocalInfo::UpdateLocalResVersion(serverVersion_.resVersion);
  // The name map reads the whole index again, in a step of its own.
  co_await NextFrame();
  VersionRuntime::Inst().LoadResIndex();
  checkStatus->status = EClientStatus::OK;
  LogW::Info("end");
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

// A local index that cannot be read is set aside, and the check goes on from the built-in one, so
// that the next update heals it.
Routine VersionChecker::PrepareLocalInfo(Ref<bool> ret) {
  const Ref<bool> seeded;
  co_await SeedLocalIndex(seeded);
  if (!seeded.Value()) co_return;
  std::string fault;
  try {
    co_await OpenLocalIndex();
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (!fault.empty()) {
    LogW::Error("Cannot read the local resource index, which is kept as {0}: {1}",
                LocalInfo::SetAsideIndex(), fault);
    co_await SeedLocalIndex(seeded);
    if (!seeded.Value()) co_return;
    co_await OpenLocalIndex();
  }
  FinishInterruptedFile();
  // An index that would be past its bounds stays in its journal, until an update makes room.
  if (clientRI_->HasJournal()) {
    Routine saving = Logged(clientRI_->SaveCRI());
    co_await saving;
  }
  ret.SetValue(true);
}

Routine VersionChecker::SeedLocalIndex(Ref<bool> ret) {
  const LocalInfo::IndexState state = LocalInfo::PrepareIndex();
  ret.SetValue(state != LocalInfo::IndexState::Missing);
  if (state != LocalInfo::IndexState::Seeded) co_return;
  co_await NextFrame();
  VersionRuntime::Inst().LoadResIndex();
}

// On a worker, since the parser takes some milliseconds for a large index.
Routine VersionChecker::OpenLocalIndex() {
  const auto opened = std::make_shared<std::optional<ResourceIndex>>();
  Routine reading = OnWorkerThread(
      [opened, path = PathOf(CRI_XML), bounds = Runtime::Get<DownloadLimits>().LocalIndexBounds()](
          std::stop_token) { opened->emplace(ResourceIndex::OpenLocal(path, bounds)); });
  co_await reading;
  clientRI_ = std::move(*opened);
}

// A file goes into place before the index has word of it, so a run that ended in between left it
// whole, and only its entry to write.
void VersionChecker::FinishInterruptedFile() {
  const std::optional<ResEntry> marked = clientRI_->Downloading();
  if (!marked || !marked->IsSafe() || !Files::Exists(PersistentPath(marked->Md5Filename()))) return;
  const std::optional<ResEntry> local = clientRI_->Find(marked->file);
  if (!local || local->md5 != marked->md5) clientRI_->UpdateCRIForRes(*marked);
  clientRI_->DeleteDownloadingNode();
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
          if (unsafe == entries->end()) return;
          throw std::runtime_error(
              fmt::format("The server's index has the unsafe entry {:?} of size {:?}",
                          unsafe->Md5Filename(), unsafe->size));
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
    } else if (!CheckResExist(entry.Md5Filename())) {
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
void VersionChecker::PutResumedFirst(std::vector<ResEntry>& entries) const {
  if (const std::optional<ResEntry> marked = clientRI_.value().Downloading()) {
    const auto found = std::ranges::find(entries, marked->Md5Filename(), &ResEntry::Md5Filename);
    const auto position = found == entries.end() ? -1 : found - entries.begin();
    LogW::Info("Try resume {0}({1}) idx: {2}", marked->file, marked->md5, position);
    if (position >= 0) {
      std::rotate(entries.begin(), found, found + 1);
      return;
    }
  }
  LocalInfo::SafeDeleteFile(PathOf(TEMP_FILE_NAME));
}

// An index that grew past its bounds would stop every later check, so what the server no longer
// lists goes first, with its files. The built-in entries stay: their files are in the package, and
// the server has none of them to send, should it list them again.
Routine VersionChecker::MakeRoomFor(Ref<bool> ret, Record record) {
  const std::vector<ResEntry>& entries = record->diffResEle;
  if (clientRI_->HasRoomFor(entries)) {
    ret.SetValue(true);
    co_return;
  }
  std::unordered_set<std::string> listed;
  for (const ResEntry& entry : serverRI_) listed.insert(entry.file);
  for (const ResEntry& entry : ResourceIndex::FromStreamingAssets(RES_INDEX_XML).Entries())
    listed.insert(entry.file);
  const std::vector<ResEntry> dropped = clientRI_->KeepOnly(listed);
  for (const ResEntry& entry : dropped) {
    if (entry.IsSafe()) LocalInfo::SafeDeleteFile(PersistentPath(entry.Md5Filename()));
  }
  co_await clientRI_->SaveCRI();
  LogW::Info("Dropped {0} entries that the server no longer lists", dropped.size());
  ret.SetValue(clientRI_->HasRoomFor(entries));
  if (!ret.Value())
    LogW::Error("The local resource index has no room for {0} more entries", entries.size());
}

Routine VersionChecker::DownloadResources(Ref<bool> ret, Record record, OnProgress onProgress) {
  const std::string partial = PathOf(TEMP_FILE_NAME);
  const VersionDownloadFunctions::OnProgress report = [record, onProgress](std::int64_t bytes) {
    record->currentFileDownloadedSize = bytes;
    if (onProgress) onProgress(*record);
  };
  PutResumedFirst(record->diffResEle);
  const Ref<bool> hasRoom;
  co_await MakeRoomFor(hasRoom, record);
  if (!hasRoom.Value()) co_return;

  int count = 0;
  for (const ResEntry& entry : record->diffResEle) {
    const std::filesystem::path target = PersistentPath(entry.Md5Filename());
    Files::CreateFolders(target.parent_path());
    clientRI_->SetAsDownloadingNode(entry);
    record->currentFileName = entry.file;
    record->currentFileTotalSize = entry.Size().value_or(0);

    const Ref<bool> fetched;
    co_await Download_BS(fetched, remoteUrl_ + "/" + EscapePath(entry.Md5Filename()), partial,
                         entry.md5, kMaxRetry, report, record->currentFileTotalSize);
    if (!fetched.Value()) {
      clientRI_->DeleteDownloadingNode();
      co_return;
    }
    // The file goes into place first and the mark last, so that a run that ends at any moment
    // leaves either a file to resume or a whole one (FinishInterruptedFile).
    std::filesystem::rename(partial, target);
    clientRI_->UpdateCRIForRes(entry);
    clientRI_->DeleteDownloadingNode();
    record->downloadFileNum = ++count;
  }
  co_await clientRI_->SaveCRI();
  ret.SetValue(true);
  co_await NextFrame();
}

}  // namespace sweetspot
