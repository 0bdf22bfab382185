#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/bytes.h"

namespace sweetspot {

// Whole files, from any thread. A failure throws std::system_error, which names the path. What is
// read or appended to must be a plain file: anything else at its name, a pipe say, throws at once
// rather than wait for a peer. A draft is opened without waiting for one too.
namespace Files {

// Whether there is a file, not a folder, at the path.
bool Exists(const std::string& path);
// Whether a plain file, and no link, stands at the path.
bool IsPlainFile(const std::string& path);
// Whether something other than a plain file, such as a folder, a pipe or a link, stands at the
// path.
bool HoldsOtherThanAFile(const std::string& path);
// A file larger than `maxBytes` throws std::length_error before it is read.
Bytes Read(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
inline std::string ReadText(const std::string& path) { return std::string(AsText(Read(path))); }
void ReadBlocks(const std::string& path, const std::function<void(ByteView block)>& take);
// Makes or replaces the file through an AtomicFile. Its folder must exist.
void WriteAtomically(const std::string& path, ByteView content);
// Adds to the end of the file, which is made if it is missing, under a lock on the file.
void Append(const std::string& path, ByteView content);
// Puts what has been written to the file, or the names in the folder, on the disk.
void Sync(const std::string& path);
// Puts all that has been written to the file system that holds the path on the disk: for many
// files at once, for which it costs the disk far less than a Sync for each.
void SyncFileSystem(const std::string& path);
// Makes the folder and those above it, as far as they are missing.
void CreateFolders(const std::string& path);
// Renames the file to "<path>.bad" or, when that is taken, "<path>.bad.2" and so on, so that what
// could not be read is kept for a look. Returns the new name.
std::string MoveAside(const std::string& path);
// Moves whatever stands at the path, a file, a folder or anything else, to "<path>.bad", after
// moving each earlier copy a number on: "<path>.bad" to "<path>.bad.2" and so on. The copy that
// would be number `most` + 1 goes, so that no more than `most` are kept. Returns the new name.
std::string RotateAside(const std::string& path, int most);

}  // namespace Files

// A file held open to add to its end, which is made if it is missing. Each Append goes to the end
// of the file as it then is. For many small additions, where Files::Append would open the file for
// each of them.
class AppendingFile {
 public:
  explicit AppendingFile(std::string path);
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  const std::string& Path() const { return path_; }
  void Append(ByteView bytes);
  // Empties it.
  void Clear();

 private:
  std::string path_;
  int file_;
};

// Replaces a file so that a crash or a failure at any moment leaves the old content or the new one,
// whole. The content grows in the draft `path` + ".tmp", which goes away unless it is committed.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Append(ByteView bytes);
  // Syncs the draft, renames it over the file and syncs the folder.
  void Commit();

 private:
  std::string path_;
  std::string draftPath_;
  int draft_;
  bool renamed_ = false;
};

}  // namespace sweetspot
