#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace sweetspot {

// The bounds of the hot update's transfers and of the server files that it reads. A service of the
// Runtime, read on the main thread as each attempt starts. A file or a request that goes past its
// bound fails, as a cut connection would.
struct DownloadLimits {
  // The server's version file holds one element: a few hundred bytes.
  std::int64_t versionFileBytes = std::int64_t{64} << 10;
  // A resource index takes about a hundred bytes a file, so this is room for some 10,000 files.
  // It is also the cap of a transfer whose caller names none.
  std::int64_t indexBytes = std::int64_t{1} << 20;
  // Of each request for the small files, and of a resource's first bytes.
  std::chrono::milliseconds deadline = std::chrono::minutes(1);
  // A resource's request gets a second more for every this many bytes that it is to bring.
  std::int64_t slowestBytesPerSecond = std::int64_t{16} << 10;
  // Before the second attempt and the third; the last one stands for any later attempt.
  std::vector<std::chrono::milliseconds> retryPauses = {std::chrono::seconds(1),
                                                        std::chrono::seconds(3)};

  // For a request that is to bring that many bytes.
  std::chrono::milliseconds DeadlineFor(std::int64_t bytes) const {
    const std::int64_t seconds = std::max<std::int64_t>(bytes, 0) / slowestBytesPerSecond;
    return deadline + std::chrono::seconds(seconds);
  }
};

}  // namespace sweetspot
