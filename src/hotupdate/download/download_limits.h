#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "hotupdate/version_def.h"

namespace sweetspot {

// The bounds of the hot update's transfers and of the index and server files that it reads. A
// service of the Runtime, read on the main thread as each attempt starts. A file or a request that
// goes past its bound fails, as a cut connection would.
struct DownloadLimits {
  // The server's version file holds one element: a few hundred bytes.
  std::int64_t versionFileBytes = std::int64_t{64} << 10;
  // The parser takes far more memory for an element or an attribute than for its bytes, so an
  // index of nothing but empty elements would cost several times what an honest one of its size
  // does: the counts have bounds of their own. That of elements counts the entries.
  std::int64_t indexElements = 20'000;
  std::int64_t indexAttributes = 60'000;
  // Room for as many entries as there may be elements, each of 150 bytes: an entry of the package
  // takes up to some 120. It is also the cap of a transfer whose caller names none.
  std::int64_t indexBytes = std::int64_t{3} << 20;
  // The local index is one that we write ourselves, and our form may take more room than the
  // server's: each entry gains a line of its own, indented, and a '"' in a name that the server
  // put between apostrophes becomes "&quot;", six times its size. An index at `indexBytes` becomes
  // at most six times as large beside the built-in entries. These bounds are 16 times the
  // server's, so that what we wrote stays ours to read, also after some updates that each brought
  // new names.
  std::int64_t localIndexBytes = 16 * indexBytes;
  std::int64_t localIndexElements = 16 * indexElements;
  std::int64_t localIndexAttributes = 16 * indexAttributes;
  // Of the transfer of a small file, all its attempts and the pauses between them included. A
  // resource's transfer has more.
  std::chrono::milliseconds deadline = std::chrono::minutes(1);
  // A resource's transfer gets a second more for every this many bytes that it is to bring, up to
  // `longestExtra`.
  std::int64_t slowestBytesPerSecond = std::int64_t{16} << 10;
  std::chrono::seconds longestExtra = std::chrono::hours(24);
  // Before the second attempt and the third; the last one stands for any later attempt.
  std::vector<std::chrono::milliseconds> retryPauses = {std::chrono::seconds(1),
                                                        std::chrono::seconds(3)};

  // The server's index has Root and Resources besides its entries, which `indexElements` counts.
  VersionDef::XmlBounds IndexBounds() const {
    return {.bytes = indexBytes, .elements = indexElements + 2, .attributes = indexAttributes};
  }
  VersionDef::XmlBounds LocalIndexBounds() const {
    return {.bytes = localIndexBytes,
            .elements = localIndexElements,
            .attributes = localIndexAttributes};
  }

  // For a transfer that is to bring that many bytes.
  std::chrono::milliseconds DeadlineFor(std::int64_t bytes) const {
    const std::int64_t seconds = std::max<std::int64_t>(bytes, 0) / slowestBytesPerSecond;
    return deadline + std::min(std::chrono::seconds(seconds), longestExtra);
  }
};

}  // namespace sweetspot
