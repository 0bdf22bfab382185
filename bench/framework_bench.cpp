#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "allocations.h"
#include "framework/bus/msg_center.h"
#include "framework/timing/schedule_manager.h"
#include "platform/core/loop.h"

namespace sweetspot {
namespace {

constexpr int kHandlers = 4;

// The least a string-keyed bus could do. The real one may take 2.5 times as long.
void NotifyPlainMap(benchmark::State& state) {
  std::unordered_map<std::string, std::vector<std::function<void(int)>>> handlers(500);
  // Below some twenty entries the standard map does not hash at all.
  for (int i = 0; i < 100; ++i) handlers["other_" + std::to_string(i)];
  const std::string id(TypeMsgIds::ROLE_COMBO_CHANGE);
  int sum = 0;
  for (int i = 0; i < kHandlers; ++i) handlers[id].push_back([&](int combo) { sum += combo; });

  for (auto _ : state) {
    for (const auto& handler : handlers.find(id)->second) handler(1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(NotifyPlainMap);

void NotifyBus(benchmark::State& state) {
  const Runtime runtime;
  int sum = 0;
  for (int i = 0; i < 100; ++i) MsgCenter::A("other_" + std::to_string(i), &sum, [] {});
  for (int i = 0; i < kHandlers; ++i) {
    MsgCenter::A(TypeMsgIds::ROLE_COMBO_CHANGE, &sum, [&](int combo) { sum += combo; });
  }

  for (auto _ : state) {
    MsgCenter::N(TypeMsgIds::ROLE_COMBO_CHANGE, 1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(NotifyBus);

// Starts, fires and cancels timers in every step. "allocations" is what that adds to a step.
void WarmTimers(benchmark::State& state) {
  struct Alarm {
    void Ring() {}
  };
  const Runtime runtime;
  ScheduleManager& timers = ScheduleManager::Inst();
  Alarm fired, cancelled;
  const auto step = [&] {
    timers.Once(1, {&fired, &Alarm::Ring});
    timers.FrameLoop(5, {&cancelled, &Alarm::Ring});
    timers.Clear({&cancelled, &Alarm::Ring});
    Loop::Step();
  };
  for (int i = 0; i < 1000; ++i) step();

  const std::int64_t beforeIdle = AllocationCount();
  Loop::Step();
  const std::int64_t idle = AllocationCount() - beforeIdle;
  std::int64_t added = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationCount();
    step();
    added += AllocationCount() - before - idle;
  }
  state.counters["allocations"] = static_cast<double>(added);
}
BENCHMARK(WarmTimers);

}  // namespace
}  // namespace sweetspot
