#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotupdate/check/resource_index.h"
#include "hotupdate/download/worker_thread.h"
#include "platform/scene/routine.h"

// The data folder as the hot update keeps it. The update's own files lie in the upgrade folder;
// the files that it places lie at their stored names, "<name>_<md5>", beside the player's own: the
// save, the device's identifier, the events. So the update deletes only a stored file that it can
// show to be its own, and nothing that stands at one of its names can hold it up or lead it out.
namespace sweetspot::DataFolder {

// The data folder, with a "/" at its end.
std::string Path();
std::string PathOf(std::string_view name);

// Moves out of the way what stands at the upgrade folder's name, or at the name of one of its
// files, and is not what the check and the update read and write there: a file where the folder
// goes, or where a file goes a folder, a pipe, a link or a device. What stands at a scratch name
// (a draft, the partial download, the server's files that each check fetches afresh) is removed;
// what stands at the name of the version file, the index or its journal is set aside.
void ClearTheWay();

// Whether the file at the path is as long as the entry says.
bool IsAsLongAs(const std::string& path, const ResEntry& entry);
// Whether a plain file lies at the entry's stored name with the entry's size; none when nothing
// stands there. A link counts as something else.
std::optional<bool> HasItsSize(const std::string& folder, const ResEntry& entry);
// For a journal's replay on any thread: a put is taken only where its file is in place.
ResourceIndex::IsInPlace InPlaceIn(std::string folder);
// Sets aside what stands where the entry's file goes and is no plain file.
void MakeWayFor(const ResEntry& entry);

// Whether each entry's file lies in place whole, with its size and its MD5. The files are looked
// at and digested on one worker: many to the job, so that healing costs no step a file.
Routine FindInPlace(std::shared_ptr<std::vector<bool>> whole, std::vector<ResEntry> entries);
// What one job takes: enough that a step sees some hundreds healed, few enough that the first file
// to fetch is not kept waiting long.
inline constexpr std::size_t kFilesPerJob = 256;

// The files in place whose entries wait until their bytes are on the disk, since a power cut must
// not leave an entry whose file it cut short. A batch is synced on a worker while the next files
// come, and its entries are written as it ends, by one routine alone. A batch syncs the whole file
// system, which costs the disk far less than a sync of each file and its folder would, and
// batches are spaced.
class PlacedFiles {
 public:
  explicit PlacedFiles(ResourceIndex& index) : index_(index) {}

  // In the order in which they are to be entered.
  void Add(const ResEntry& entry) { waiting_.push_back(entry); }
  // Enters each batch as it ends, while the files after it come, until it is stopped. A batch
  // that fails to sync or to be entered, which is logged, fails the rest: their files are entered
  // when they are next wanted, if they are whole.
  static Routine KeepEntering(std::shared_ptr<PlacedFiles> placed);
  // Until every file added is entered, or the entering has failed.
  Routine Flush();
  bool HasFailed() const { return hasFailed_; }

 private:
  void Poll();

  ResourceIndex& index_;
  std::vector<ResEntry> waiting_;
  std::vector<ResEntry> syncing_;
  std::optional<WorkerTask> batch_;
  std::chrono::steady_clock::time_point lastBatch_;
  bool isFlushing_ = false;
  bool hasFailed_ = false;
};

// Deletes the stored files that updates replaced: each "<name>_<md5>" in a folder that an entry
// names, where the local index or the server's lists the name with another MD5 and neither with
// this one, nor marks it as downloading. The indexes are read as they stand on the disk, on a
// worker. A name that no index lists is left alone, and so an index that lists nothing deletes
// nothing.
Routine DeleteReplaced();
// The files of entries that are to be dropped, deleted before the entries go, so that a run that
// ends in between leaves at most an entry whose file is gone, which the next update sets right.
Routine DeleteFilesOf(std::vector<ResEntry> entries);

}  // namespace sweetspot::DataFolder
