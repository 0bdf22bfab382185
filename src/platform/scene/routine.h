#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <string_view>
#include <utility>

#include "platform/core/subscription.h"

namespace sweetspot {

class RoutineRun;
class WaitCondition;

// Work that is spread over steps, written as a coroutine. It does nothing until it is started
// (Component::StartRoutine) or awaited. It may wait for:
//   co_await NextFrame();      the routine phase of the next step
//   co_await condition;        a WaitCondition
//   co_await OtherRoutine();   which runs at once; this one goes on in the step in which it ends,
//                              and receives its exception
// Take parameters by value, and do not write a routine as a lambda with captures: both would be
// gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object(std::source_location where = std::source_location::current()) {
      kind = where.function_name();
      return Routine(Frame::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::string_view kind;
    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  // Waits for a later step: the next one, or the first in which `condition` lets go.
  struct Pause {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame waiting) const;
    void await_resume() const noexcept {}

    WaitCondition* condition = nullptr;
  };

  struct Call {
    bool await_ready() const noexcept { return !callee || callee.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

    Frame callee;
  };

  // A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Call operator co_await() const { return {frame_}; }
  // The signature of the function that made it.
  std::string_view Kind() const { return frame_ ? frame_.promise().kind : ""; }

 private:
  friend class RoutineRun;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

inline Routine::Pause NextFrame() { return {}; }

// Holds a routine for as long as KeepWaiting, asked once a step from the next step on, says so.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  virtual bool KeepWaiting() = 0;

  Routine::Pause operator co_await() { return {this}; }
};

// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Cancellable> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  // Harmless when it has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

  // Whether both refer to the same start, also after the routine has ended.
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.run_.owner_before(b.run_) && !b.run_.owner_before(a.run_);
  }

 private:
  std::weak_ptr<Cancellable> run_;
};

// Owns running routines: they end with it. All routines are resumed in the order they were started.
class RoutineHost {
 public:
  // Runs the routine at once up to its first wait. An exception that leaves it is logged.
  RoutineHandle Start(Routine routine);
  void StopAll() { runs_.DisposeAllDisposables(); }

 private:
  Disposables runs_;
};

}  // namespace sweetspot
