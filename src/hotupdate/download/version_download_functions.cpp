#include "hotupdate/download/version_download_functions.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/chrono.h>

#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/transfers.h"
#include "hotupdate/download/worker_thread.h"
#include "hotupdate/version_def.h"
#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/io/md5.h"

namespace sweetspot::VersionDownloadFunctions {
namespace {

using enum EDownloadResult;
using Work = std::function<EDownloadResult(std::stop_token)>;
using Clock = std::chrono::steady_clock;

EDownloadResult FailedIfThrows(const Work& work, std::stop_token stop = {}) {
  try {
    return work(std::move(stop));
  } catch (const std::exception& error) {
    EngineLog::Warning(error.what());
    return Failed;
  }
}

// The worker writes the result before the routine sees that it is done.
Routine OnWorker(Ref<EDownloadResult> ret, Work work) {
  ret.SetValue(Failed);
  const auto result = std::make_shared<EDownloadResult>(Failed);
  // Named, since a lambda among the temporaries of a co_await is not safe with every compiler.
  Routine attempt = OnWorkerThread([result, work = std::move(work)](std::stop_token stop) {
    *result = FailedIfThrows(work, stop);
  });
  co_await attempt;
  ret.SetValue(*result);
}

// Real time, which a short outage of the server takes whatever the frame rate.
Routine Pause(std::chrono::milliseconds pause) {
  const Clock::time_point until = Clock::now() + pause;
  while (Clock::now() < until) co_await NextFrame();
}

using Attempt = std::function<Routine(Ref<EDownloadResult>, Clock::time_point until)>;

std::int64_t CapOf(std::optional<std::int64_t> maxBytes) {
  return maxBytes.value_or(Runtime::Get<DownloadLimits>().indexBytes);
}

// The deadline holds over all the attempts, so that a server that trickles its bytes keeps the
// caller no longer than that. The attempts are spaced, so that a server that is away for a few
// seconds is met again.
Routine Retry(Ref<bool> ret, int maxRetry, std::chrono::milliseconds deadline, Attempt attempt) {
  ret.SetValue(false);
  const std::vector<std::chrono::milliseconds> pauses = Runtime::Get<DownloadLimits>().retryPauses;
  const Clock::time_point until = Clock::now() + deadline;
  const Ref<EDownloadResult> result(Failed);
  for (int i = 0; i <= maxRetry && result.Value() == Failed; ++i) {
    if (i > 0) {
      const std::chrono::milliseconds pause =
          pauses.empty() ? std::chrono::milliseconds(0)
                         : pauses[std::min<std::size_t>(i, pauses.size()) - 1];
      if (Clock::now() + pause >= until) break;
      if (pause.count() > 0) co_await Pause(pause);
    }
    co_await attempt(result, until);
  }
  ret.SetValue(result.Value() == Success);
}

// A source for the transfer, with the bounds that hold for it. Without `until`, the deadline
// runs from now.
Transfers::Source SourceFor(const std::string& url, const std::string& md5,
                            std::optional<std::int64_t> maxBytes,
                            std::optional<Clock::time_point> until,
                            std::chrono::milliseconds deadline) {
  return {.url = url,
          .md5 = md5,
          .maxLength = CapOf(maxBytes),
          .until = until.value_or(Clock::now() + deadline)};
}

// The length that HEAD announces, or 0 when the server answers that it has no such file. A server
// that cannot be reached or that fails throws, so that the attempt is made again.
std::int64_t AnnouncedLength(const Transfers::Source& source) {
  try {
    return Http::Head(Transfers::RequestFor(source)).length.value_or(-1);
  } catch (const HttpStatusError& error) {
    if (error.status / 100 != 4) throw;
    EngineLog::Warning(error.what());
    return 0;
  }
}

// Keeps caches on the way from answering with an old file.
std::string WithTime(const std::string& url) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto fraction = duration_cast<microseconds>(now.time_since_epoch() % seconds(1));
  return fmt::format("{}?{:%Y%m%dT%H%M%S}.{:06}", url, fmt::localtime(system_clock::to_time_t(now)),
                     fraction.count());
}

Work WholeWork(const std::string& url, const std::string& path, int sizeCheckBytes,
               const std::string& md5, std::optional<std::int64_t> maxBytes,
               std::optional<Clock::time_point> until) {
  EngineLog::Info(fmt::format("Download_NoBS {0} to {1}", url, path));
  const std::chrono::milliseconds deadline = Runtime::Get<DownloadLimits>().deadline;
  return [=, source = SourceFor(WithTime(url), md5, maxBytes, until, deadline)](
             std::stop_token stop) mutable {
    source.stop = std::move(stop);
    source.length = AnnouncedLength(source);
    if (source.length == 0) {
      EngineLog::Warning("File not Exist");
      return NotExists;
    }
    return Transfers::FetchWhole(source, path, sizeCheckBytes) ? Success : Failed;
  };
}

void LogWholeResult(EDownloadResult result) {
  if (result == Success) EngineLog::Info("Download successs");
}

Routine WriteStepByStep(Transfers::PartialFile& file, ByteView rest, std::int64_t length) {
  while (!rest.empty()) {
    const ByteView block = rest.first(std::min(rest.size(), VersionDef::READ_BLOCK_SIZE));
    rest = rest.subspan(block.size());
    file.Append(block);
    EngineLog::Info(fmt::format("{}", static_cast<float>(file.Length()) / length));
    co_await NextFrame();
  }
}

}  // namespace

Routine Download_NoBS(Ref<bool> ret, std::string url, std::string path, int sizeCheckBytes,
                      std::string md5, int maxRetry, std::optional<std::int64_t> maxBytes) {
  return Retry(ret, maxRetry, Runtime::Get<DownloadLimits>().deadline,
               [=](Ref<EDownloadResult> result, Clock::time_point until) {
                 return DoDownload_NoBS_MT(result, url, path, sizeCheckBytes, md5, maxBytes, until);
               });
}

Routine Download_BS(Ref<bool> ret, std::string url, std::string path, std::string md5, int maxRetry,
                    OnProgress onProgress, std::optional<std::int64_t> maxBytes) {
  return Retry(ret, maxRetry, Runtime::Get<DownloadLimits>().DeadlineFor(CapOf(maxBytes)),
               [=](Ref<EDownloadResult> result, Clock::time_point until) {
                 return DoDownload_BS_MT(result, url, path, md5, onProgress, maxBytes, until);
               });
}

Routine DoDownload_NoBS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5,
                           std::optional<std::int64_t> maxBytes,
                           std::optional<Clock::time_point> until) {
  co_await OnWorker(ret, WholeWork(url, path, sizeCheckBytes, md5, maxBytes, until));
  LogWholeResult(ret.Value());
  co_await NextFrame();
}

Routine DoDownload_BS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                         std::string md5, OnProgress onProgress,
                         std::optional<std::int64_t> maxBytes,
                         std::optional<Clock::time_point> until) {
  EngineLog::Info(fmt::format("Download_BS {0} to {1}", url, path));
  const std::chrono::milliseconds deadline =
      Runtime::Get<DownloadLimits>().DeadlineFor(CapOf(maxBytes));
  const Work work =
      [=, source = SourceFor(url, md5, maxBytes, until, deadline)](std::stop_token stop) mutable {
        source.stop = std::move(stop);
        source.length = AnnouncedLength(source);
        const std::int64_t cap = Transfers::MaxLength(source);
        Transfers::PartialFile file(path, cap);
        if (source.length == 0) return NotExists;
        // What lies past the cap can never become the file.
        if (file.Length() > cap) file.Clear();
        Transfers::FetchRest(source, file, [&](ByteView block) {
          file.Append(block);
          if (onProgress) onProgress(file.Length());
        });
        if (Transfers::IsWhole(source, file)) return Success;
        // Bytes that went wrong, as a power cut may leave them, never become the file by what is
        // added to them: the next attempt begins again.
        if (source.length >= 0 && file.Length() >= source.length) file.Clear();
        return Failed;
      };
  co_await OnWorker(ret, work);
  co_await NextFrame();
}

Routine DoDownload_NoBS_ST(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5) {
  ret.SetValue(
      FailedIfThrows(WholeWork(url, path, sizeCheckBytes, md5, std::nullopt, std::nullopt)));
  LogWholeResult(ret.Value());
  co_return;
}

Routine DoDownload_BS_ST(Ref<bool> ret, std::string url, std::string path, std::string md5) {
  ret.SetValue(false);
  Transfers::Source source = SourceFor(url, md5, std::nullopt, std::nullopt,
                                       Runtime::Get<DownloadLimits>().DeadlineFor(CapOf({})));
  source.length = GetLength(url);
  Transfers::PartialFile file(path, Transfers::MaxLength(source));
  Bytes rest;
  Transfers::FetchRest(
      source, file, [&](ByteView block) { rest.insert(rest.end(), block.begin(), block.end()); });
  const std::int64_t total = file.Length() + std::ssize(rest);
  co_await WriteStepByStep(file, rest, std::max(source.length, total));
  ret.SetValue(Transfers::IsWhole(source, file));
}

std::int64_t GetLength(const std::string& url, std::stop_token stop) {
  try {
    Transfers::Source source =
        SourceFor(url, "", std::nullopt, std::nullopt, Runtime::Get<DownloadLimits>().deadline);
    source.stop = std::move(stop);
    return AnnouncedLength(source);
  } catch (const std::exception& error) {
    EngineLog::Warning(error.what());
    return 0;
  }
}

std::string GetFileMD5(const std::string& filename) { return Md5::OfFile(filename); }

}  // namespace sweetspot::VersionDownloadFunctions
