#pragma once

#include <chrono>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/subscription.h"

namespace sweetspot {

class Container;
class Label;

// The overlay of a debug build: the memory in use and the frame rate, at the top left corner of a
// canvas that is 800 units wide whatever the screen.
class FpsWatcher {
 public:
  static constexpr float kReferenceWidth = 800;
  static constexpr double kUpdateInterval = 0.5;

  explicit FpsWatcher(double sensitivity = 0.95);

  // Once a step, with the real time since the last.
  void Update();
  // The same with that time given; a time of 0 tells nothing and is passed over.
  void Update(double frameTime);

  // The smoothed rate.
  double Value() const { return value_; }
  // What the overlay shows.
  const std::string& Text() const;

 private:
  void FitScreen();

  double sensitivity_;
  double value_ = 0;
  // The rate over the last interval, and what adds up to the next.
  double fps_ = 0;
  double timeLeft_ = kUpdateInterval;
  double accum_ = 0;
  int frames_ = 0;
  std::chrono::steady_clock::time_point lastUpdate_ = std::chrono::steady_clock::now();
  Handle<Container> canvas_;
  Handle<Label> text_;
  Subscription fitting_;
};

}  // namespace sweetspot
