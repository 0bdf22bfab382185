#include "hotupdate/download/worker_thread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/runtime.h"

namespace sweetspot {

struct WorkerTask::Outcome {
  std::exception_ptr error;
  std::atomic<bool> isDone = false;
  std::stop_source stop;
};

namespace {

// Owns the threads, so that quitting stops the work and joins them. A thread that has done its
// work waits for the next rather than end, since a thread costs more to start than many a task
// does to run; one is started whenever every thread is at work, so no work waits for another.
class Workers {
 public:
  std::shared_ptr<WorkerTask::Outcome> Start(std::function<void(std::stop_token)> work) {
    auto outcome = std::make_shared<WorkerTask::Outcome>();
    const WorkerStart* start = Runtime::Find<WorkerStart>();
    {
      const std::lock_guard lock(mutex_);
      std::erase_if(outcomes_, [](const auto& each) { return each->isDone.load(); });
      outcomes_.push_back(outcome);
      tasks_.push_back({outcome, start ? start->hook : nullptr, std::move(work)});
      if (std::ssize(tasks_) <= idle_) {
        wake_.notify_one();
        return outcome;
      }
    }
    threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    return outcome;
  }

  bool AnyIsRunning() const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(outcomes_, [](const auto& outcome) {
      return !outcome->isDone.load(std::memory_order_acquire);
    });
  }

  void OnShutdown() {
    {
      const std::lock_guard lock(mutex_);
      for (const auto& outcome : outcomes_) outcome->stop.request_stop();
    }
    // Each thread is asked to stop and joined, once its work has heeded the stop.
    threads_.clear();
  }

 private:
  struct Task {
    std::shared_ptr<WorkerTask::Outcome> outcome;
    std::function<void()> hook;
    std::function<void(std::stop_token)> work;
  };

  // The work writes its outcome before it is seen to be done.
  static void Run(Task& task) {
    try {
      if (task.hook) task.hook();
      task.work(task.outcome->stop.get_token());
    } catch (...) {
      task.outcome->error = std::current_exception();
    }
    task.outcome->isDone.store(true, std::memory_order_release);
  }

  void Serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      const bool hasTask = wake_.wait(lock, stop, [&] { return !tasks_.empty(); });
      --idle_;
      if (!hasTask) return;
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      Run(task);
      task = {};  // what the work held goes before the thread waits again
      lock.lock();
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Task> tasks_;
  std::vector<std::shared_ptr<WorkerTask::Outcome>> outcomes_;
  // Of the threads, those waiting for work.
  std::ptrdiff_t idle_ = 0;
  // Last, so that they are joined before what they use goes.
  std::list<std::jthread> threads_;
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
