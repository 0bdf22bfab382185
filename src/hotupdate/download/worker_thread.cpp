#include "hotupdate/download/worker_thread.h"

#include <atomic>
#include <exception>
#include <list>
#include <memory>
#include <thread>
#include <utility>

#include "platform/core/runtime.h"

namespace sweetspot {
namespace {

// Owns the threads, so that quitting stops and joins them.
class Workers {
 public:
  struct Outcome {
    std::exception_ptr error;
    std::atomic<bool> isDone = false;
  };

  std::shared_ptr<const Outcome> Start(std::function<void(std::stop_token)> work) {
    workers_.remove_if([](const Worker& worker) { return worker.outcome->isDone.load(); });
    auto outcome = std::make_shared<Outcome>();
    std::jthread thread([outcome, work = std::move(work)](std::stop_token stop) {
      try {
        work(std::move(stop));
      } catch (...) {
        outcome->error = std::current_exception();
      }
      outcome->isDone.store(true, std::memory_order_release);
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

}  // namespace

Routine OnWorkerThread(std::function<void(std::stop_token)> work) {
  const auto outcome = Runtime::Get<Workers>().Start(std::move(work));
  while (!outcome->isDone.load(std::memory_order_acquire)) co_await NextFrame();
  if (outcome->error) std::rethrow_exception(outcome->error);
}

}  // namespace sweetspot
