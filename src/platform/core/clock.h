#pragma once

#include <chrono>
#include <cstdint>

namespace sweetspot {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// The game's one clock. It moves only with Loop::Step, never with the time of day. Times are in
// seconds.
namespace Clock {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStep = 1.0 / kStepsPerSecond;

// The number of the running step; 0 before the first.
std::int64_t Frame();
double UnscaledTime();

// The scaled clock, and how far the running step has moved it.
double Time();
double DeltaTime();

// Slows or stops the scaled clock, from the next step on.
float TimeScale();
void SetTimeScale(float scale);

// Whether `elapsed` has reached `due`. Sixty steps reach a second although their sum is rounded.
constexpr bool HasReached(double elapsed, double due) { return elapsed >= due - 1e-7; }

// For Loop::Step alone.
void Advance();

}  // namespace Clock
}  // namespace sweetspot
