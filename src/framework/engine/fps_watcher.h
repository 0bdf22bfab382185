#pragma once

#include <chrono>
#include <string>

#include "platform/core/handle.h"

namespace sweetspot {

class Label;

// The overlay of a debug build: the memory in use and the rate of steps in real time.
class FpsWatcher {
 public:
  explicit FpsWatcher(double sensitivity = 0.95);

  // Once a step.
  void Update();

 private:
  static constexpr double kUpdateInterval = 0.5;

  double sensitivity_;
  // The smoothed rate.
  double value_ = 0;
  // The rate over the last interval, and the count towards the next.
  double fps_ = 0;
  double elapsed_ = 0;
  int frames_ = 0;
  std::chrono::steady_clock::time_point lastUpdate_ = std::chrono::steady_clock::now();
  Handle<Label> text_;
};

}  // namespace sweetspot
