#include "hotupdate/check/version_checker.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "framework/timing/driver_object.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/version_download_functions.h"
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
  Succeeds([this] {
    if (LocalInfo::Prepare())
      clientRI_.emplace(PathOf(CRI_XML), Runtime::Get<DownloadLimits>().LocalIndexBounds());
  });
  if (!clientRI_) {
    LogW::Warning("Local file is not ready.");
    checkStatus->status = EClientStatus::Error;
    co_return;
  }

  const Ref<bool> ready;
  co_await Host(PrepareRemoteInfo(ready));
  checkStatus->status = EClientStatus::Error;
  if (!ready.Value()) {
    LogW::Warning("Remote file is not ready yet.");
    co_return;
  }
  Succeeds([&] { checkStatus->status = CheckClientStatus(*checkStatus); });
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

void VersionChecker::LoadServerVersion() {
  const pugi::xml_document document = LoadXmlDocFromFile(
      PathOf(VERSION_XML), {.bytes = Runtime::Get<DownloadLimits>().versionFileBytes});
  const pugi::xml_node upgrade = document.child(UPGRADE);
  if (!upgrade) throw std::runtime_error("The server's version file has no Upgrade element");
  const auto text = [&](const char* name) { return upgrade.attribute(name).value(); };
  serverVersion_ = {text(RES_VERSION), text(APP_VERSION), text(UPDATE_URL), text(UPDATE_MD5),
                    text(RI_URL),      text(RI_MD5),      text(NOTICE)};
}

// An index that is refused or cannot be read goes, so that no later check takes it.
void VersionChecker::LoadServerIndex() {
  try {
    serverRI_ =
        ResourceIndex(PathOf(SRI_XML), Runtime::Get<DownloadLimits>().IndexBounds()).Entries();
    const auto unsafe = std::ranges::find_if_not(serverRI_, &ResEntry::IsSafe);
    if (unsafe == serverRI_.end()) return;
    throw std::runtime_error(
        fmt::format("The server's index has the unsafe entry {:?} of size {:?}",
                    unsafe->Md5Filename(), unsafe->size));
  } catch (...) {
    serverRI_.clear();
    LocalInfo::SafeDeleteFile(PathOf(SRI_XML));
    throw;
  }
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
  if (!fetched.Value() || !Succeeds([this] { LoadServerIndex(); })) co_return;

  ret.SetValue(true);
  co_await NextFrame();
}

EClientStatus VersionChecker::CheckClientStatus(VOUpgrade& status) const {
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

  status.diffResEle = CompareRIFiles();
  if (status.diffResEle.empty()) {
    LocalInfo::UpdateLocalResVersion(server.resVersion);
    return EClientStatus::OK;
  }
  status.downloadSize = TotalSize(status.diffResEle);
  return EClientStatus::NeedResources;
}

std::vector<ResEntry> VersionChecker::CompareRIFiles() const {
  LogW::Info("CompareRIFiles start");
  std::vector<ResEntry> changed;
  for (const ResEntry& entry : serverRI_) {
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
  return changed;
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

Routine VersionChecker::DownloadResources(Ref<bool> ret, Record record, OnProgress onProgress) {
  const std::string partial = PathOf(TEMP_FILE_NAME);
  const VersionDownloadFunctions::OnProgress report = [record, onProgress](std::int64_t bytes) {
    record->currentFileDownloadedSize = bytes;
    if (onProgress) onProgress(*record);
  };
  PutResumedFirst(record->diffResEle);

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
    clientRI_->DeleteDownloadingNode();
    if (!fetched.Value()) co_return;
    std::filesystem::rename(partial, target);
    clientRI_->UpdateCRIForRes(entry);
    record->downloadFileNum = ++count;
  }
  ret.SetValue(true);
  co_await NextFrame();
}

}  // namespace sweetspot
