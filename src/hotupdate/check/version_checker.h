#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ref.h"
#include "framework/singleton.h"
#include "hotupdate/check/vo_upgrade.h"
#include "platform/scene/component.h"

namespace sweetspot {

// A service of the Runtime, which the checker reads when it is made.
struct VersionSetting {
  static constexpr char version[] = "3.1.1";
  // The update server's HTTP or HTTPS address, without a "/" at its end.
  std::string update_root;
};

// Compares the device's versions and resource index with the update server's, and downloads what
// has changed. Checks and updates share their files, so each waits for the one before it.
class VersionChecker : public Singleton<VersionChecker> {
 public:
  using Record = std::shared_ptr<VOUpgrade>;
  // Called on the download's thread, after every block.
  using OnProgress = std::function<void(const VOUpgrade&)>;

  void OnCreate();

  // Takes the record from Checking to one of the other statuses.
  Routine CheckUpgrade(Record checkStatus);
  // Takes a record from NeedResources to OK, or leaves it there when a download fails. A file that
  // was under way when the program ended is resumed.
  Routine UpdateResource(Record checkStatus, OnProgress onProgress = {});

 private:
  // The server's version file, as its text stands.
  struct ServerVersion {
    std::string resVersion;
    std::string appVersion;
    std::string updateUrl;
    std::string updateMD5;
    std::string riUrl;
    std::string riMD5;
    std::string notice;
  };

  // Also while a worker that a stopped check or update left still writes.
  bool IsBusy() const;
  // The checker is busy for as long as the result is kept.
  std::shared_ptr<void> TakeTurn();
  // Runs it on the checker's own object, where it goes on if the caller is stopped.
  Routine Host(Routine routine);

  Routine PrepareLocalInfo(Ref<bool> ret);
  Routine SeedLocalIndex(Ref<bool> ret);
  Routine OpenLocalIndex();
  void LoadServerVersion();
  Routine LoadServerIndex(Ref<bool> ret);
  Routine PrepareRemoteInfo(Ref<bool> ret);
  // None when the indexes are to be compared.
  std::optional<EClientStatus> CheckClientStatus(VOUpgrade& status) const;
  Routine CompareRIFiles(Record record) const;
  EClientStatus ConcludeComparison(VOUpgrade& status) const;

  // Where the file under way when the last run ended stands among the entries, if it is wanted.
  std::optional<std::size_t> ResumedPosition(const std::vector<ResEntry>& entries) const;
  Routine DropUnlisted(Ref<bool> dropped);
  Routine MakeRoomFor(Ref<bool> ret, Record record);
  Routine DownloadResources(Ref<bool> ret, Record record, OnProgress onProgress);

  Handle<Component> dummyMONO_;
  std::string remoteUrl_ = Runtime::Get<VersionSetting>().update_root;
  std::optional<ResourceIndex> clientRI_;
  std::vector<ResEntry> serverRI_;
  ServerVersion serverVersion_;
  std::weak_ptr<void> turn_;
  RoutineHandle hosted_;
};

}  // namespace sweetspot
