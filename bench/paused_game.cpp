/*
 * Measures what a paused game costs in processor time, wall time and pictures. RunLoop polls the
 * host, which asks the device to quit once its span is over, and that request ends the loop.
 */
#include "paused_game.h"

#include <ctime>
#include <thread>

#include "app/host/host_loop.h"
#include "full_house.h"
#include "platform/device/headless_device.h"

namespace sweetspot {
namespace {

double ProcessorSeconds() {
  // Counts the processor time of all the process's threads; time spent asleep adds nothing.
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Real time and real naps; it asks the game to quit once the span is over.
class WallClockHost final : public Host {
 public:
  // The span starts here, so building the game beforehand does not use it up.
  WallClockHost(Device& device, Seconds span) : device_(device), end_(Now() + span) {}

  Seconds Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
  void Sleep(Seconds time) override { std::this_thread::sleep_for(time); }
  void Poll() override {
    if (Now() >= end_) device_.RequestQuit();
  }
  void Draw() override { ++pictures; }

  int pictures = 0;

 private:
  Device& device_;
  Seconds end_;
};

}  // namespace

PausedCost MeasurePausedGame(std::chrono::duration<double> span) {
  FullHouse game;
  HeadlessDevice& phone = game.driver.Phone();
  phone.SetPaused(true);
  WallClockHost host(phone, span);

  const double processorBefore = ProcessorSeconds();
  const Seconds wallBefore = host.Now();
  RunLoop(host, phone, std::nullopt);
  // The wall time is measured, not copied from the span, because the loop still takes its 100 ms
  // nap after the poll that asks to quit.
  return {.pictures = host.pictures,
          .processorSeconds = ProcessorSeconds() - processorBefore,
          .wallSeconds = (host.Now() - wallBefore).count()};
}

}  // namespace sweetspot
