/*
 * Reads, writes, syncs and renames files, mostly through POSIX calls whose failures become a
 * system_error that names the path. Attempt wraps those calls, and OpenFile turns away what is no
 * plain file. Files::Read is built on ReadBlocks, and WriteAtomically on AtomicFile, which takes
 * its content through Append and replaces the target only in Commit.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "platform/core/subscription.h"

namespace sweetspot {
namespace {

// Repeats a system call that a signal interrupts, and throws when it fails.
template <class Call>
auto Attempt(const char* action, const std::string& path, Call call) {
  // The call must report failure as a negative number and set errno. Zero is a success, as when
  // read reaches the end of a file.
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    // Copied at once, since building the message below may change errno.
    if (const int error = errno; error != EINTR) {
      throw std::system_error(error, std::generic_category(),
                              std::string("Cannot ") + action + " " + path);
    }
  }
}

int Open(const std::string& path, int flags) {
  return Attempt("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
}

// Opens what must be a plain file. A pipe at the path would keep the opening or the first read
// waiting for a peer, so the opening does not wait, and anything but a plain file throws.
int OpenFile(const std::string& path, int flags) {
  const int file = Open(path, flags | O_NONBLOCK);
  struct stat status {};
  // Asks about the open descriptor rather than the path, so the answer holds for the very file
  // that will be used.
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(file);
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            "Cannot use " + path + ", which is no file");
  }
  return file;
}

Subscription CloseLater(int descriptor) {
  return Subscription([descriptor] { close(descriptor); });
}

void WriteAll(int file, const std::string& path, ByteView bytes) {
  // One write may take only part of the bytes. The lambda sees `bytes` by reference, so each round
  // goes on where the last one ended: if 4 of 10 are taken, the next call is given the other 6.
  const auto writeSome = [&] { return write(file, bytes.data(), bytes.size()); };
  while (!bytes.empty()) bytes = bytes.subspan(Attempt("write", path, writeSome));
}

void SyncFolderOf(const std::string& path) {
  // A bare name such as "a.json" has an empty parent path, so it is made absolute first.
  Files::Sync(std::filesystem::absolute(path).parent_path());
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code missing;
  return std::filesystem::is_regular_file(path, missing);
}

bool Files::IsPlainFile(const std::string& path) {
  std::error_code missing;
  // The link itself is judged, not its target: a link to a plain file passes Exists but not this.
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, missing));
}

bool Files::HoldsOtherThanAFile(const std::string& path) {
  std::error_code missing;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, missing);
  // False when nothing is there. A link counts as something other than a file, even when its
  // target is missing.
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

Bytes Files::Read(const std::string& path, std::size_t maxBytes) {
  const auto TooLarge = [&] {
    return std::length_error(fmt::format("{} is larger than {} bytes", path, maxBytes));
  };
  Bytes content;
  // Read into room of the file's size, so that a large file is not copied as the buffer grows.
  std::error_code noSize;
  if (const std::uintmax_t size = std::filesystem::file_size(path, noSize); !noSize) {
    if (size > maxBytes) throw TooLarge();
    content.reserve(size);
  }
  // The subtraction below cannot wrap, as the content never grows past `maxBytes`: with a limit of
  // 10 and 8 bytes held, a block of 3 throws.
  ReadBlocks(path, [&](ByteView block) {
    // The file may grow while it is read.
    if (block.size() > maxBytes - content.size()) throw TooLarge();
    content.insert(content.end(), block.begin(), block.end());
  });
  return content;
}

// `take` sees a view of a buffer that the next read overwrites, so it must copy what it wants to
// keep.
void Files::ReadBlocks(const std::string& path, const std::function<void(ByteView)>& take) {
  const int file = OpenFile(path, O_RDONLY);
  const Subscription closing = CloseLater(file);
  std::array<std::uint8_t, 65536> block;
  const auto readBlock = [&] { return read(file, block.data(), block.size()); };
  while (const std::size_t count = Attempt("read", path, readBlock)) take({block.data(), count});
}

void Files::WriteAtomically(const std::string& path, ByteView content) {
  AtomicFile file(path);
  file.Append(content);
  file.Commit();
}

void Files::Append(const std::string& path, ByteView content) {
  const int file = OpenFile(path, O_WRONLY | O_CREAT | O_APPEND);
  const Subscription closing = CloseLater(file);
  // Waits for others that lock this file, so that content needing several writes is not mixed with
  // theirs. Closing the descriptor gives up the lock.
  Attempt("lock", path, [&] { return flock(file, LOCK_EX); });
  WriteAll(file, path, content);
}

void Files::Sync(const std::string& path) {
  // Not OpenFile, which would refuse the folder that SyncFolderOf passes.
  const int file = Open(path, O_RDONLY | O_NONBLOCK);
  const Subscription closing = CloseLater(file);
  Attempt("sync", path, [&] { return fsync(file); });
}

void Files::SyncFileSystem(const std::string& path) {
  const int file = Open(path, O_RDONLY | O_NONBLOCK);
  const Subscription closing = CloseLater(file);
  Attempt("sync the file system of", path, [&] { return syncfs(file); });
}

void Files::CreateFolders(const std::string& path) { std::filesystem::create_directories(path); }

std::string Files::MoveAside(const std::string& path) {
  std::string target = path + ".bad";
  for (int number = 2; std::filesystem::exists(target); ++number) {
    target = path + ".bad." + std::to_string(number);
  }
  std::filesystem::rename(path, target);
  return target;
}

// The plain ".bad" is the newest copy. With `most` at 3, ".bad.3" is deleted, ".bad.2" becomes
// ".bad.3", ".bad" becomes ".bad.2", and the path itself becomes ".bad". Counting down matters:
// upwards, a rename would land on a copy that has not moved yet.
std::string Files::RotateAside(const std::string& path, int most) {
  const auto copy = [&](int number) {
    return number == 1 ? path + ".bad" : path + ".bad." + std::to_string(number);
  };
  std::filesystem::remove_all(copy(most));
  for (int number = most - 1; number >= 1; --number) {
    if (std::filesystem::exists(std::filesystem::symlink_status(copy(number))))
      std::filesystem::rename(copy(number), copy(number + 1));
  }
  std::filesystem::rename(path, copy(1));
  return copy(1);
}

AppendingFile::AppendingFile(std::string path)
    : path_(std::move(path)), file_(OpenFile(path_, O_WRONLY | O_CREAT | O_APPEND)) {}

AppendingFile::~AppendingFile() { close(file_); }

void AppendingFile::Append(ByteView bytes) { WriteAll(file_, path_, bytes); }

void AppendingFile::Clear() {
  // The file was opened with O_APPEND, so the next write starts at the new end, 0, without a seek.
  Attempt("empty", path_, [&] { return ftruncate(file_, 0); });
}

// The draft lies beside its target because a rename cannot cross file systems. O_TRUNC empties a
// draft left by an earlier run.
AtomicFile::AtomicFile(std::string path)
    : path_(std::move(path)),
      draftPath_(path_ + ".tmp"),
      // A pipe at the draft's name fails at once rather than wait for a reader.
      draft_(Open(draftPath_, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK)) {}

AtomicFile::~AtomicFile() {
  close(draft_);
  // Without a finished Commit the draft is removed and the target stays as it was.
  if (!renamed_) unlink(draftPath_.c_str());
}

void AtomicFile::Append(ByteView bytes) { WriteAll(draft_, draftPath_, bytes); }

void AtomicFile::Commit() {
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // a file that is cut short.
  Attempt("sync", draftPath_, [&] { return fsync(draft_); });
  Attempt("replace", path_, [&] { return rename(draftPath_.c_str(), path_.c_str()); });
  renamed_ = true;
  // The rename is sure to outlast a power cut only once the folder is synced too. If this throws,
  // the new content is already in place.
  SyncFolderOf(path_);
}

}  // namespace sweetspot
