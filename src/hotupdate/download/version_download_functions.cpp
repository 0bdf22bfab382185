#include "hotupdate/download/version_download_functions.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <thread>
#include <utility>

#include <fmt/chrono.h>

#include "hotupdate/download/transfers.h"
#include "hotupdate/version_def.h"
#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/io/md5.h"

namespace sweetspot::VersionDownloadFunctions {
namespace {

using enum EDownloadResult;
using Work = std::function<EDownloadResult(std::stop_token)>;

EDownloadResult FailedIfThrows(const Work& work, std::stop_token stop = {}) {
  try {
    return work(std::move(stop));
  } catch (const std::exception& error) {
    EngineLog::Warning(error.what());
    return Failed;
  }
}

// Owns the attempts' threads, so that quitting stops and joins them.
class Workers {
 public:
  struct Outcome {
    EDownloadResult result = Failed;
    std::atomic<bool> isDone = false;
  };

  std::shared_ptr<const Outcome> Start(Work work) {
    workers_.remove_if([](const Worker& worker) { return worker.outcome->isDone.load(); });
    auto outcome = std::make_shared<Outcome>();
    std::jthread thread([outcome, work = std::move(work)](std::stop_token stop) {
      outcome->result = FailedIfThrows(work, std::move(stop));
      outcome->isDone = true;
    });
    workers_.push_back({outcome, std::move(thread)});
    return outcome;
  }

  void OnShutdown() { workers_.clear(); }

 private:
  struct Worker {
    std::shared_ptr<Outcome> outcome;
    std::jthread thread;
  };

  std::list<Worker> workers_;
};

Routine OnWorker(Ref<EDownloadResult> ret, Work work) {
  ret.SetValue(Failed);
  const auto outcome = Runtime::Get<Workers>().Start(std::move(work));
  while (!outcome->isDone) co_await NextFrame();
  ret.SetValue(outcome->result);
}

Routine Retry(Ref<bool> ret, int maxRetry, std::function<Routine(Ref<EDownloadResult>)> attempt) {
  ret.SetValue(false);
  const Ref<EDownloadResult> result(Failed);
  for (int i = 0; i <= maxRetry && result.Value() == Failed; ++i) co_await attempt(result);
  ret.SetValue(result.Value() == Success);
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
               const std::string& md5) {
  EngineLog::Info(fmt::format("Download_NoBS {0} to {1}", url, path));
  return [=, url = WithTime(url)](std::stop_token stop) {
    const std::int64_t length = GetLength(url, stop);
    if (length == 0) {
      EngineLog::Warning("File not Exist");
      return NotExists;
    }
    const Transfers::Source source{url, length, md5, stop};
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
                      std::string md5, int maxRetry) {
  return Retry(ret, maxRetry, [=](Ref<EDownloadResult> result) {
    return DoDownload_NoBS_MT(result, url, path, sizeCheckBytes, md5);
  });
}

Routine Download_BS(Ref<bool> ret, std::string url, std::string path, std::string md5, int maxRetry,
                    OnProgress onProgress) {
  return Retry(ret, maxRetry, [=](Ref<EDownloadResult> result) {
    return DoDownload_BS_MT(result, url, path, md5, onProgress);
  });
}

Routine DoDownload_NoBS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5) {
  co_await OnWorker(ret, WholeWork(url, path, sizeCheckBytes, md5));
  LogWholeResult(ret.Value());
  co_await NextFrame();
}

Routine DoDownload_BS_MT(Ref<EDownloadResult> ret, std::string url, std::string path,
                         std::string md5, OnProgress onProgress) {
  EngineLog::Info(fmt::format("Download_BS {0} to {1}", url, path));
  const Work work = [=](std::stop_token stop) {
    Transfers::PartialFile file(path);
    const Transfers::Source source{url, GetLength(url, stop), md5, stop};
    if (source.length == 0) return NotExists;
    Transfers::FetchRest(source, file, [&](ByteView block) {
      file.Append(block);
      if (onProgress) onProgress(file.Length());
    });
    return Transfers::IsWhole(source, file) ? Success : Failed;
  };
  co_await OnWorker(ret, work);
  co_await NextFrame();
}

Routine DoDownload_NoBS_ST(Ref<EDownloadResult> ret, std::string url, std::string path,
                           int sizeCheckBytes, std::string md5) {
  ret.SetValue(FailedIfThrows(WholeWork(url, path, sizeCheckBytes, md5)));
  LogWholeResult(ret.Value());
  co_return;
}

Routine DoDownload_BS_ST(Ref<bool> ret, std::string url, std::string path, std::string md5) {
  ret.SetValue(false);
  Transfers::PartialFile file(path);
  const Transfers::Source source{url, GetLength(url), md5};
  Bytes rest;
  Transfers::FetchRest(
      source, file, [&](ByteView block) { rest.insert(rest.end(), block.begin(), block.end()); });
  const std::int64_t total = file.Length() + std::ssize(rest);
  co_await WriteStepByStep(file, rest, std::max(source.length, total));
  ret.SetValue(Transfers::IsWhole(source, file));
}

std::int64_t GetLength(const std::string& url, std::stop_token stop) {
  try {
    return Http::Head(Transfers::RequestFor(url, std::move(stop))).length.value_or(-1);
  } catch (const std::exception& error) {
    EngineLog::Warning(error.what());
    return 0;
  }
}

std::string GetFileMD5(const std::string& filename) { return Md5::OfFile(filename); }

}  // namespace sweetspot::VersionDownloadFunctions
