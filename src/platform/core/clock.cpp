#include "platform/core/clock.h"

#include "platform/core/runtime.h"

namespace sweetspot::Clock {
namespace {

struct State {
  std::int64_t frame = 0;
  double time = 0;
  double deltaTime = 0;
  float timeScale = 1;
};

State& Now() { return Runtime::Get<State>(); }

}  // namespace

std::int64_t Frame() { return Now().frame; }
double UnscaledTime() { return static_cast<double>(Now().frame) / kStepsPerSecond; }
double Time() { return Now().time; }
double DeltaTime() { return Now().deltaTime; }
float TimeScale() { return Now().timeScale; }
void SetTimeScale(float scale) { Now().timeScale = scale; }

void Advance() {
  State& now = Now();
  ++now.frame;
  now.deltaTime = kStep * now.timeScale;
  now.time += now.deltaTime;
}

}  // namespace sweetspot::Clock
