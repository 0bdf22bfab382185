/*
 * Draws whole and fractional numbers from one 64-bit state that Next moves on, so the order of the
 * draws settles what each one gives. Int leaves that state alone when its range is empty.
 */
#include "platform/core/random.h"

#include "platform/core/runtime.h"

namespace sweetspot {

Random& Random::Shared() { return Runtime::Get<Random>(); }

int Random::Int(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
  // A float holds 24-bit whole numbers exactly, so the largest draw divides to exactly 1.
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & kLargest) / kLargest);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}  // namespace sweetspot
