#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/core/loop.h"

namespace sweetspot {

// Waits for another thread's work. Throws when it does not come, so that a test fails, not hangs.
inline void WaitUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("Waited in vain");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

inline void StepUntil(const std::function<bool()>& done) {
  WaitUntil([&] {
    Loop::Step();
    return done();
  });
}

}  // namespace sweetspot
