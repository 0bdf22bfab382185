/*
 * Runs coroutines in steps. RoutineHost::Start wraps a routine in a RoutineRun, lists it and polls
 * it at once; after that the routine phase polls it. Poll resumes the innermost frame until
 * something waits or the chain ends. Awaiting a Pause reaches Wait, and awaiting a Call reaches
 * Enter, which puts the callee in front of its caller.
 */
#include "platform/scene/routine.h"

#include <cstdint>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/loop.h"
#include "platform/core/runtime.h"

namespace sweetspot {

// One started routine, with the chain of those that it is waiting for.
class RoutineRun final : public Cancellable {
 public:
  explicit RoutineRun(Routine routine) : root_(std::move(routine)) { Enter(root_.frame_, {}); }

  void Enter(Routine::Frame callee, Routine::Frame caller) {
    innermost_ = callee;
    if (!callee) return;
    callee.promise().run = this;
    callee.promise().caller = caller;
  }

  void Wait(WaitCondition* condition) {
    waiting_ = true;
    waitingSince_ = Clock::Frame();
    condition_ = condition;
  }

  // Runs it up to its next wait, unless it has to go on waiting.
  void Poll() {
    // A run started during the routine phase joins the list being walked; comparing frames keeps
    // it from passing its first wait in that step.
    if (!IsActive() || (waiting_ && waitingSince_ == Clock::Frame())) return;
    // Set before the condition is asked: it may live in the frame that a Stop would otherwise
    // destroy at once.
    running_ = true;
    for (waiting_ = MustKeepWaiting(); innermost_ && !waiting_;) {
      // Copied, since resuming may call Enter. If A awaits B, innermost_ goes from A to B, back to
      // A, then to null.
      const Routine::Frame frame = innermost_;
      frame.resume();
      if (frame.done()) innermost_ = frame.promise().caller;
    }
    running_ = false;
    if (IsActive()) return;

    // Taken out first, because Cancel destroys the frame that holds it.
    const std::exception_ptr error = root_.frame_.promise().error;
    Cancel();
    if (error) std::rethrow_exception(error);
  }

  void Cancel() override {
    stopped_ = true;
    if (!running_) root_ = {};
  }
  bool IsActive() const override { return innermost_ && !stopped_; }

 private:
  // A condition that throws ends the routine, and so may one that stops it.
  bool MustKeepWaiting() {
    try {
      return (condition_ && condition_->KeepWaiting()) || stopped_;
    } catch (...) {
      root_.frame_.promise().error = std::current_exception();
      return stopped_ = true;
    }
  }

  Routine root_;
  Routine::Frame innermost_;
  WaitCondition* condition_ = nullptr;
  std::int64_t waitingSince_ = 0;
  bool waiting_ = false;
  bool running_ = false;
  bool stopped_ = false;
};

namespace {

struct Routines {
  void Resume() {
    // By index, since a routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) Guarded([run = runs[i]] { run->Poll(); });
    std::erase_if(runs, [](const auto& run) { return !run->IsActive(); });
  }

  std::vector<std::shared_ptr<RoutineRun>> runs;
  // Declared after the list, so it is destroyed first.
  Subscription phase = Loop::Attach(Phase::Routines, [this] { Resume(); });
};

}  // namespace

void Routine::Pause::await_suspend(Frame waiting) const { waiting.promise().run->Wait(condition); }

void Routine::Call::await_suspend(Frame caller) const {
  caller.promise().run->Enter(callee, caller);
}

void Routine::Call::await_resume() const {
  if (callee && callee.promise().error) std::rethrow_exception(callee.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsActive();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Cancel();
}

RoutineHandle RoutineHost::Start(Routine routine) {
  const auto run = std::make_shared<RoutineRun>(std::move(routine));
  // Listed before the first Poll, so routines started inside it come later in the order.
  Runtime::Get<Routines>().runs.push_back(run);
  runs_.AddDisposable(Subscription(run));
  Guarded([&] { run->Poll(); });
  return RoutineHandle(run);
}

}  // namespace sweetspot
