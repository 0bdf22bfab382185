#pragma once

#include <cstdint>

namespace sweetspot {

// A seedable source of random numbers that gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // The source that the game's rules draw from.
  static Random& Shared();

  // From `min` up to but not including `end`; `min` when that leaves nothing.
  int Int(int min, int end);
  // From `min` to `max`, both included.
  float Float(float min, float max);
  // A source of its own, whose draws leave this one alone.
  Random Fork() { return Random(Next()); }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace sweetspot
