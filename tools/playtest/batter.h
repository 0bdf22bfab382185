#pragma once

#include <optional>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "playtest/driver.h"

namespace sweetspot {

class SceneObject;

// Swings once at each ball, at the moment it is nearest to the hit centre give or take an error.
class Batter {
 public:
  explicit Batter(Driver& driver, std::uint64_t seed = 0) : driver_(driver), random_(seed) {}

  // Takes one step of the fight, with a tap if this is the moment. A guide is tapped away.
  void Play();

  // The frames until the current ball is nearest to the hit centre; none without a ball in flight.
  static std::optional<int> FramesToSweetSpot();
  void Swing();

  // The standard deviation of the timing.
  Seconds timingError{0};
  bool hitsEvilBalls = false;
  // Without this it watches every ball go by.
  bool swings = true;

 private:
  int DrawErrorInFrames();

  Driver& driver_;
  Random random_;
  Handle<SceneObject> watched_;
  std::optional<int> framesToSwing_;
};

}  // namespace sweetspot
