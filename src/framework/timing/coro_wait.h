#pragma once

#include <limits>

#include "platform/core/clock.h"
#include "platform/scene/routine.h"

namespace sweetspot {

// Holds a routine for a time on the scaled clock: `co_await CoroWait(1.5s)`.
class CoroWait final : public WaitCondition {
 public:
  explicit CoroWait(Seconds time) : time_(time.count()) {}

  // Ends the wait at its next check.
  void ForceComplete() { duration_ = std::numeric_limits<float>::max(); }

  bool KeepWaiting() override {
    duration_ += Clock::DeltaTime();
    return !Clock::HasReached(duration_, time_);
  }

 private:
  double time_;
  double duration_ = 0;
};

}  // namespace sweetspot
