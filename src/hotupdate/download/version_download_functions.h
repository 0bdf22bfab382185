#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "framework/ref.h"
#include "platform/scene/routine.h"

// The hot update's transfers. "NoBS" fetches a whole file; "BS" resumes a partial one. An empty
// `md5` skips that test, and `sizeCheckBytes` is the width of a little-endian prefix that counts
// the bytes after it and is not stored.
namespace sweetspot::VersionDownloadFunctions {

enum class EDownloadResult { Success, Failed, NotExists };

// Gets the partial file's length after every block, on the worker's thread.
using OnProgress = std::function<void(std::int64_t bytes)>;

// Up to `maxRetry` + 1 attempts, spaced by DownloadLimits::retryPauses; a file that the server
// says it does not have is asked for once. The file may hold at most `maxBytes`
// (DownloadLimits::indexBytes without it) and no more than the server announced: a transfer that
// would go past that fails, and leaves nothing past it on disk. The attempts end by a deadline:
// DownloadLimits::deadline for a whole file, one that grows with `maxBytes` for a resumed one.
Routine Download_NoBS(Ref<bool> ret, std::string url, std::string path, int sizeCheckBytes,
                      std::string md5, int maxRetry, std::optional<std::int64_t> maxBytes = {});
Routine Download_BS(Ref<bool> ret, std::string url, std::string path, std::string md5, int maxRetry,
                    OnProgress onProgress = {}, std::optional<std::int64_t> maxBytes = {});

// One attempt on a thread of its own, which outlives a stopped routine but not the Runtime. Its
// requests end by `until`, or by the deadline of its kind from now without one.
Routine DoDownload_NoBS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5,
                           std::optional<std::int64_t> maxBytes = {},
                           std::optional<std::chrono::steady_clock::time_point> until = {});
Routine DoDownload_BS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                         std::string md5, OnProgress onProgress,
                         std::optional<std::int64_t> maxBytes = {},
                         std::optional<std::chrono::steady_clock::time_point> until = {});

// One attempt that blocks the main thread.
Routine DoDownload_NoBS_ST(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5);
// One attempt that writes a block a step and logs the share done. A missing file counts as whole.
Routine DoDownload_BS_ST(Ref<bool> ret, std::string url, std::string path, std::string md5);

// The length that the server announces: -1 when it names none, 0 when the request fails.
std::int64_t GetLength(const std::string& url, std::stop_token stop = {});
std::string GetFileMD5(const std::string& filename);

}  // namespace sweetspot::VersionDownloadFunctions
