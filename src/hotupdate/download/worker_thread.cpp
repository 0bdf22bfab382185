#include "hotupdate/download/worker_thread.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <list>
#include <memory>
#include <thread>
#include <utility>

#include "platform/core/runtime.h"

namespace sweetspot {

struct WorkerTask::Outcome {
  std::exception_ptr error;
  std::atomic<bool> isDone = false;
  std::stop_source stop;
};

namespace {

// Owns the threads, so that quitting stops and joins them.
class Workers {
 public:
  std::shared_ptr<WorkerTask::Outcome> Start(std::function<void(std::stop_token)> work) {
    workers_.remove_if([](const Worker& worker) { return worker.outcome->isDone.load(); });
    auto outcome = std::make_shared<WorkerTask::Outcome>();
    const WorkerStart* start = Runtime::Find<WorkerStart>();
    std::jthread thread([outcome, hook = start ? start->hook : nullptr,
                         work = std::move(work)](std::stop_token stop) {
      try {
        if (hook) hook();
        work(std::move(stop));
      } catch (...) {
        outcome->error = std::current_exception();
      }
      outcome->isDone.store(true, std::memory_order_release);
    });
    outcome->stop = thread.get_stop_source();
    workers_.push_back({outcome, std::move(thread)});
    return outcome;
  }

  bool AnyIsRunning() const {
    return std::ranges::any_of(workers_, [](const Worker& worker) {
      return !worker.outcome->isDone.load(std::memory_order_acquire);
    });
  }

  void OnShutdown() { workers_.clear(); }

 private:
  struct Worker {
    std::shared_ptr<WorkerTask::Outcome> outcome;
    std::jthread thread;
  };

  std::list<Worker> workers_;
};

// Asks the work to stop when the routine that waits for it goes first.
class StopUnlessDone {
 public:
  explicit StopUnlessDone(const WorkerTask& task) : task_(task) {}
  ~StopUnlessDone() {
    if (!task_.IsDone()) task_.RequestStop();
  }
  StopUnlessDone(const StopUnlessDone&) = delete;
  StopUnlessDone& operator=(const StopUnlessDone&) = delete;

 private:
  const WorkerTask& task_;
};

}  // namespace

WorkerTask WorkerTask::Start(std::function<void(std::stop_token)> work) {
  return WorkerTask(Runtime::Get<Workers>().Start(std::move(work)));
}

bool WorkerTask::IsDone() const { return outcome_->isDone.load(std::memory_order_acquire); }

void WorkerTask::Rethrow() const {
  if (outcome_->error) std::rethrow_exception(outcome_->error);
}

void WorkerTask::RequestStop() const { outcome_->stop.request_stop(); }

Routine OnWorkerThread(std::function<void(std::stop_token)> work) {
  const WorkerTask task = WorkerTask::Start(std::move(work));
  const StopUnlessDone stopping(task);
  while (!task.IsDone()) co_await NextFrame();
  task.Rethrow();
}

bool AnyWorkerIsRunning() {
  const Workers* workers = Runtime::Find<Workers>();
  return workers && workers->AnyIsRunning();
}

}  // namespace sweetspot
