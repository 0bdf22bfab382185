#include "app/host/host_loop.h"

#include <algorithm>

#include "platform/core/loop.h"
#include "platform/device/device.h"

namespace sweetspot {
namespace {

constexpr Seconds kStep{Clock::kStep};
constexpr Seconds kPausedNap = 100ms;

int StepsPerFrame(const Device& device) {
  if (device.TargetFrameRate() <= 0) return 1;
  return std::clamp(Clock::kStepsPerSecond / device.TargetFrameRate(), 1, kMostStepsPerFrame);
}

}  // namespace

void RunLoop(Host& host, Device& device, std::optional<std::int64_t> lastFrame) {
  const auto isOver = [&] { return device.IsQuitRequested() || Clock::Frame() == lastFrame; };
  // The moment of the host's time that the steps so far have reached.
  Seconds reached = host.Now();

  while (!isOver()) {
    // Sleeping comes before polling, so that a tap is as fresh as it can be when it is judged.
    const int leastSteps = StepsPerFrame(device);
    if (const Seconds early = reached + leastSteps * kStep - host.Now(); early > 0s) {
      host.Sleep(early);
    }
    host.Poll();
    if (device.IsPaused()) {
      host.Sleep(kPausedNap);
      reached = host.Now();
      continue;
    }

    const Seconds now = host.Now();
    const int due = std::max(leastSteps, static_cast<int>((now - reached) / kStep));
    reached = due > kMostStepsPerFrame ? now : reached + due * kStep;
    for (int i = 0; i < std::min(due, kMostStepsPerFrame) && !isOver(); ++i) Loop::Step();
    host.Draw();
  }
}

}  // namespace sweetspot
