/*
 * Runs delayed and repeated actions once both the frame and the time of their wait are reached.
 * Schedule hands a Job to the Runtime's Scheduler, whose hook goes through the list in
 * Phase::Streams. Cancelling merely empties a job; the list drops it after the loop, so the
 * indexes hold while actions run.
 */
#include <algorithm>
#include <cstdint>

#include "platform/core/engine_log.h"
#include "platform/core/loop.h"
#include "platform/core/runtime.h"
#include "platform/stream/link.h"

namespace sweetspot::Untyped {
namespace {

class Job final : public Cancellable {
 public:
  // The wait is at least one frame: a job added during Run is still reached by the same loop, but
  // is not due before a later step.
  Job(Wait wait, bool repeat, std::function<void()> action)
      : wait_(wait),
        repeat_(repeat),
        dueFrame_(Clock::Frame() + std::max(wait.frames, 1)),
        dueTime_(Clock::Time() + wait.seconds),
        action_(std::make_shared<decltype(action)>(std::move(action))) {}

  void RunIfDue(std::int64_t frame, double time) {
    if (!action_ || frame < dueFrame_ || !Clock::HasReached(time, dueTime_)) return;
    // The copy lets a repeating action survive cancelling itself. A single action is moved out,
    // which leaves the job inactive.
    const auto action = repeat_ ? action_ : std::move(action_);
    dueFrame_ = frame + wait_.frames;
    // Counted from the due time, so lateness does not add up: with a period of 1, a job due at 6.0
    // that runs at 6.01 is next due at 7.0.
    dueTime_ += wait_.seconds;
    Guarded(*action);
  }

  void Cancel() override { action_.reset(); }
  bool IsActive() const override { return action_ != nullptr; }

 private:
  Wait wait_;
  bool repeat_;
  std::int64_t dueFrame_;
  double dueTime_;
  std::shared_ptr<std::function<void()>> action_;
};

// Runs the jobs that are due in a step in the order they were scheduled.
class Scheduler {
 public:
  void Add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }

 private:
  void Run() {
    const std::int64_t frame = Clock::Frame();
    const double time = Clock::Time();
    // By index, since a job may schedule others.
    for (std::size_t i = 0; i < jobs_.size(); ++i) jobs_[i]->RunIfDue(frame, time);
    std::erase_if(jobs_, [](const auto& job) { return !job->IsActive(); });
  }

  std::vector<std::shared_ptr<Job>> jobs_;
  Subscription hook_ = Loop::Attach(Phase::Streams, [this] { Run(); });
};

}  // namespace

Subscription Schedule(Wait wait, bool repeat, std::function<void()> action) {
  const auto job = std::make_shared<Job>(wait, repeat, std::move(action));
  Runtime::Get<Scheduler>().Add(job);
  return Subscription(job);
}

}  // namespace sweetspot::Untyped
