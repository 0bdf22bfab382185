#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "platform/scene/routine.h"

namespace sweetspot {

// Blocking work on a thread of its own while it runs, which the main thread polls. The thread
// outlives the task, and may take later ones, but not the Runtime, which asks the work to stop and
// joins the threads. The work shares nothing with its starter's frame, which may go before the work
// ends.
class WorkerTask {
 public:
  static WorkerTask Start(std::function<void(std::stop_token)> work);

  bool IsDone() const;
  // Once it is done: an exception that left the work comes out here.
  void Rethrow() const;
  void RequestStop() const;

  struct Outcome;

 private:
  explicit WorkerTask(std::shared_ptr<Outcome> outcome) : outcome_(std::move(outcome)) {}
  std::shared_ptr<Outcome> outcome_;
};

// Runs the work on a worker and waits for it a step at a time; an exception that leaves the work
// comes out of the routine. A routine stopped before the work ends asks the work to stop.
Routine OnWorkerThread(std::function<void(std::stop_token)> work);

// A seam for tests, which may hold a worker where it starts: a service of the Runtime, whose hook
// each worker calls on its own thread before its work. Without it a worker goes straight to work.
struct WorkerStart {
  std::function<void()> hook;
};

// Whether the work of any worker is still under way, whoever started it.
bool AnyWorkerIsRunning();

}  // namespace sweetspot
