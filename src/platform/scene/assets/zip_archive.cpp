/*
 * Builds and reads zip archives held wholly in memory, with libzip doing the format work. Writing
 * adds each entry to an archive over an empty buffer, lets the close fill that buffer, and copies
 * the result out. Both ways of reading go through one loop that opens an entry, hands it to a
 * visitor and then has its end and checksum tested. The in-place reader also parses the archive's
 * directory itself to learn where stored entries lie, and shares those bytes only once libzip has
 * read the same ones.
 */
#include "platform/scene/assets/zip_archive.h"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sweetspot::ZipArchive {
namespace {

// In bytes, so 67,108,864 is still accepted. The size that an entry declares is held against it
// before a buffer of that size is made.
constexpr zip_uint64_t kLargestEntry = 64 << 20;
// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;
constexpr int kDeflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds) {
  if (!holds) throw std::runtime_error("The archive is cut or corrupt");
}

// The bytes are not copied, so they must outlive the source and each archive opened on it.
Source SourceOf(ByteView bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Require(source != nullptr);
  return source;
}

// An archive that goes out of scope without being closed is discarded along with its changes. When
// opening fails, the throw comes before the extra reference is taken, so the caller's count still
// balances.
Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr);
  // The archive has taken one reference over.
  zip_source_keep(source.get());
  return archive;
}

// Whether deflating saves at least a sixteenth of the entry.
bool WorthDeflating(ByteView content) {
  // The bound is the worst case for this length, so the trial cannot fail for lack of room.
  uLongf deflated = compressBound(static_cast<uLong>(content.size()));
  Bytes scratch(deflated);
  // For 1600 bytes the limit is 1600 - 100 = 1500: a result of 1499 is worth it, one of 1500 is
  // not. Empty content is never worth it.
  return compress2(scratch.data(), &deflated, content.data(), static_cast<uLong>(content.size()),
                   kDeflateLevel) == Z_OK &&
         deflated < content.size() - content.size() / 16;
}

// Takes the last byte first, so 50 4b 01 02 becomes 0x02014b50. The size may be at most 4, and
// reading past the end throws.
std::uint32_t LittleEndian(ByteView bytes, std::size_t at, std::size_t size) {
  Require(at + size <= bytes.size());
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

// Where the content of each entry begins, in the order of the archive's own directory, for the
// entries that are stored as they are. Empty when the directory is not one that this reads.
std::vector<std::optional<std::size_t>> StoredContents(ByteView archive) try {
  constexpr std::uint32_t kDirectoryEnd = 0x06054b50;
  constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
  constexpr std::uint32_t kLocalHeader = 0x04034b50;
  constexpr std::size_t kDirectoryEndSize = 22;
  Require(archive.size() >= kDirectoryEndSize);
  // The directory's end is followed by its comment and nothing else.
  std::size_t end = archive.size() - kDirectoryEndSize;
  // Searches backwards, and accepts a signature only if the comment length behind it leads exactly
  // to the archive's end. In 1000 bytes with a comment of 10, the record is found at 968, since
  // 968 + 22 + 10 = 1000.
  while (LittleEndian(archive, end, 4) != kDirectoryEnd ||
         end + kDirectoryEndSize + LittleEndian(archive, end + 20, 2) != archive.size()) {
    // Stops at the first byte, before the unsigned position could wrap round.
    Require(end > 0);
    --end;
  }
  std::vector<std::optional<std::size_t>> contents;
  std::size_t at = LittleEndian(archive, end + 16, 4);
  for (std::uint32_t count = LittleEndian(archive, end + 10, 2); count > 0; --count) {
    Require(LittleEndian(archive, at, 4) == kDirectoryEntry);
    const std::uint32_t method = LittleEndian(archive, at + 10, 2);
    const std::size_t local = LittleEndian(archive, at + 42, 4);
    // A directory entry has 46 fixed bytes, then its name, extra field and comment. With a name of
    // 8 and nothing else, the next one begins 54 bytes on.
    at += 46 + LittleEndian(archive, at + 28, 2) + LittleEndian(archive, at + 30, 2) +
          LittleEndian(archive, at + 32, 2);
    // Compressed entries get an empty slot too, so that positions in this list match libzip's
    // entry indices.
    std::optional<std::size_t>& content = contents.emplace_back();
    if (method != ZIP_CM_STORE) continue;
    Require(LittleEndian(archive, local, 4) == kLocalHeader);
    // The local header has its own name and extra lengths, which may differ from the directory's.
    // With the header at 100, a name of 8 and an extra field of 4, the content begins at 142.
    content =
        local + 30 + LittleEndian(archive, local + 26, 2) + LittleEndian(archive, local + 28, 2);
  }
  return contents;
} catch (const std::runtime_error&) {
  // Not fatal: ReadInPlace then copies the entries instead of sharing them.
  return {};
}

// An entry's content, read through in pieces.
class EntryReader {
 public:
  EntryReader(zip_t* archive, zip_int64_t index)
      : index_(index), file_(zip_fopen_index(archive, index, 0), zip_fclose) {
    Require(file_ != nullptr && zip_stat_index(archive, index, 0, &entry_) == 0 &&
            entry_.size <= kLargestEntry);
    left_ = entry_.size;
  }

  // Its place in the archive's directory.
  zip_int64_t Index() const { return index_; }
  const zip_stat_t& Entry() const { return entry_; }

  // Fills the whole piece or throws, and refuses to go beyond the declared size.
  void Read(std::span<std::uint8_t> piece) {
    Require(piece.size() <= left_ &&
            zip_fread(file_.get(), piece.data(), piece.size()) == std::ssize(piece));
    left_ -= piece.size();
  }

  // The checksum is tested by the read that finds the end.
  void Finish() {
    char beyond;
    // Also throws when the visitor has left part of the entry unread.
    Require(left_ == 0 && zip_fread(file_.get(), &beyond, 1) == 0);
  }

 private:
  zip_int64_t index_;
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file_;
  zip_stat_t entry_{};
  zip_uint64_t left_ = 0;
};

// Visits the entries with their count. Each must be read whole.
void ForEachEntry(ByteView bytes, const std::function<void(EntryReader&, zip_int64_t)>& visit) {
  const Source source = SourceOf(bytes);
  const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    EntryReader entry(archive.get(), i);
    visit(entry, count);
    // A bad checksum shows only after the visitor has stored the content, but the exception keeps
    // the half-built result from being returned.
    entry.Finish();
  }
}

// The entry's content: `inPlace` where the archive's reader reads those very bytes, since it has
// the last word, and a copy otherwise.
SharedBytes ContentOf(EntryReader& entry, const SharedBytes& inPlace) {
  const std::size_t size = entry.Entry().size;
  // Empty bytes stand for an entry without a known place, so they lead to the copy unless the
  // entry is empty itself.
  if (inPlace.size() != size) {
    Bytes content(size);
    entry.Read(content);
    return content;
  }
  // Comparing in small pieces avoids a second buffer as large as the entry.
  std::array<std::uint8_t, 4096> scratch;
  for (std::size_t same = 0; same < size;) {
    const auto piece = std::span(scratch).first(std::min(scratch.size(), size - same));
    entry.Read(piece);
    if (!std::ranges::equal(piece, ByteView(inPlace).subspan(same, piece.size()))) {
      // All before this piece was equal, so it can be taken from the archive. If the second piece
      // of 10,000 bytes differs, 4096 are copied from there, 4096 from the scratch, and the last
      // 1808 are read.
      Bytes content(size);
      std::ranges::copy(ByteView(inPlace).first(same), content.begin());
      std::ranges::copy(piece, content.begin() + same);
      entry.Read(std::span(content).subspan(same + piece.size()));
      return content;
    }
    same += piece.size();
  }
  return inPlace;
}

}  // namespace

Bytes Write(const Entries& entries) {
  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const auto& [name, content] : entries) {
    Source entry = SourceOf(content);
    const zip_int64_t index =
        zip_file_add(archive.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0);
    // Adding the entry handed its source to the archive, so freeing it here too would be a double
    // free. Had adding failed, the throw above would have left it to be freed.
    entry.release();
    // Keeps the clock out of the archive, so that equal entries give equal bytes.
    zip_file_set_dostime(archive.get(), index, 0, kFixedDate, 0);
    if (WorthDeflating(content)) {
      zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kDeflateLevel);
    } else {
      zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    }
  }
  // The entries' contents are read only now, so they must live until here. A successful close
  // frees the archive, hence the release after it; a failed one leaves it to be discarded.
  Require(zip_close(archive.get()) == 0);
  archive.release();

  zip_stat_t written;
  // The output can still be read after the close because Open kept a reference for it.
  Require(zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0);
  Bytes bytes(written.size);
  Require(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(output.get());
  return bytes;
}

Entries Read(ByteView archive) {
  Entries entries;
  ForEachEntry(archive, [&](EntryReader& entry, zip_int64_t) {
    Bytes& content = entries[entry.Entry().name];
    content.resize(entry.Entry().size);
    entry.Read(content);
  });
  return entries;
}

SharedEntries ReadInPlace(const SharedBytes& archive) {
  const std::vector<std::optional<std::size_t>> stored = StoredContents(archive);
  SharedEntries entries;
  ForEachEntry(archive, [&](EntryReader& entry, zip_int64_t count) {
    const zip_stat_t& stat = entry.Entry();
    std::optional<std::size_t> at;
    // The indices can be trusted to match only if both readings of the directory count the same
    // number of entries.
    if (std::ssize(stored) == count && stat.comp_method == ZIP_CM_STORE) at = stored[entry.Index()];
    entries[stat.name] =
        ContentOf(entry, at && *at + stat.size <= archive.size() ? archive.Part(*at, stat.size)
                                                                 : SharedBytes());
  });
  return entries;
}

}  // namespace sweetspot::ZipArchive
