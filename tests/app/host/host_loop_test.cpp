/*
 * Runs the host loop against a simulated display, whose clock is a number that Sleep and Draw move
 * on, so ten seconds of play pass at once. A test picks a refresh rate, disturbs the run through
 * onPoll or a Loop callback where it needs to, and then checks frames, draws or simulated time.
 */
#include "app/host/host_loop.h"

#include <cmath>
#include <functional>

#include "support/device_test.h"

namespace sweetspot {
namespace {

// Its Draw waits for the next refresh of a display, on a clock of its own.
class SimulatedHost final : public Host {
 public:
  explicit SimulatedHost(double hertz) : refresh_(1 / hertz) {}

  Seconds Now() override { return now; }
  void Sleep(Seconds time) override { now += time; }
  void Poll() override { onPoll(); }
  void Draw() override {
    ++draws;
    // The 1e-6 keeps a time that rounding left just below a refresh from being sent to that same
    // refresh again.
    now = refresh_ * (std::floor(now / refresh_ + 1e-6) + 1);
  }

  Seconds now{0};
  int draws = 0;
  std::function<void()> onPoll = [] {};

 private:
  Seconds refresh_;
};

class HostLoop : public DeviceTest {
 protected:
  void RunSteps(SimulatedHost& host, int steps) { RunLoop(host, device, Clock::Frame() + steps); }
};

TEST_F(HostLoop, GameRunsAtOneSpeedOnEveryDisplay) {
  for (const double hertz : {15.0, 30.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
    SimulatedHost host(hertz);
    RunSteps(host, 600);
    EXPECT_NEAR(host.now.count(), 10, Clock::kStep + 2 / hertz) << hertz;
    // The steps cap the draws: in ten seconds 15 Hz gives about 150, and 144 Hz about 600.
    EXPECT_NEAR(host.draws, 10 * std::min(hertz, 60.0), 2) << hertz;
  }
}

TEST_F(HostLoop, ALowerTargetFrameRateSkipsDrawingAndNoSteps) {
  SimulatedHost host(144);
  device.SetTargetFrameRate(30);
  RunSteps(host, 600);
  EXPECT_NEAR(host.now.count(), 10, 0.02);
  EXPECT_EQ(host.draws, 300);
}

TEST_F(HostLoop, TimeSlipsAfterAStall) {
  SimulatedHost host(144);
  host.onPoll = [&] { host.now += host.draws == 10 ? 3s : 0s; };
  RunSteps(host, 120);
  // The stalled frame makes kMostStepsPerFrame steps for its one draw, and the rest of the lost
  // time is dropped.
  EXPECT_EQ(host.draws, 120 - (kMostStepsPerFrame - 1));
}

TEST_F(HostLoop, PausedGameOnlySleepsAndDoesNotCatchUp) {
  SimulatedHost host(144);
  int polls = 0;
  host.onPoll = [&] {
    ++polls;
    device.SetPaused(host.now < 60s);
  };
  RunSteps(host, 60);
  EXPECT_NEAR(host.now.count(), 61, 0.15);
  EXPECT_EQ(host.draws, 60);
  EXPECT_LT(polls, 700);
}

TEST_F(HostLoop, QuitEndsTheCatchUpToo) {
  SimulatedHost host(15);
  const auto quit = Loop::Attach(Phase::Update, [&] {
    // At 15 Hz a refresh spans four steps, so more may still be owed when frame 7 quits.
    if (Clock::Frame() == 7) device.RequestQuit();
  });
  RunLoop(host, device, std::nullopt);
  EXPECT_EQ(Clock::Frame(), 7);
}

}  // namespace
}  // namespace sweetspot
