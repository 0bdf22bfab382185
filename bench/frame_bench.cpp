/*
 * Times three loads frame by frame: two lit layers, the busiest frame, and play with a step before
 * each picture. Each benchmark makes a canvas before whatever draws on it, then passes one frame
 * as a function to TimeFrames, which reports the median and 99th percentile as counters.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "canvas.h"
#include "full_house.h"
#include "platform/render/renderer.h"

namespace sweetspot {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Times each frame until its last pixel is written.
void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  constexpr int kWarmUpFrames = 30;
  const auto finish = [&] {
    frame();
    // GL calls may return before the drawing is done, so without this wait the clock would miss
    // part of the frame.
    glFinish();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) finish();

  std::vector<Milliseconds> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    finish();
    times.emplace_back(std::chrono::steady_clock::now() - start);
  }
  std::ranges::sort(times);
  // Of 1200 sorted times these are entries 600 and 1188; at least one iteration is needed.
  state.counters["median_ms"] = times[times.size() / 2].count();
  state.counters["p99_ms"] = times[times.size() * 99 / 100].count();
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
  // A fixed count keeps the library from repeating the benchmark, set-up included, to find one.
  benchmark->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The yardstick: the busiest frame may take five times as long.
void TwoLitLayers(benchmark::State& state) {
  const Canvas canvas;
  const LitLayers layers;
  TimeFrames(state, [&] { layers.Draw(); });
}
BENCHMARK(TwoLitLayers)->Apply(AsFrames);

void BusiestFrame(benchmark::State& state) {
  FullHouse game;
  game.PlayUntilTheCheer();
  const Canvas canvas;
  Renderer renderer;
  TimeFrames(state, [&] { renderer.Draw(kBenchScreen); });
}
BENCHMARK(BusiestFrame)->Apply(AsFrames);

// A step and a picture, over twenty seconds of batting.
void FramesOfPlay(benchmark::State& state) {
  FullHouse game;
  const Canvas canvas;
  Renderer renderer;
  TimeFrames(state, [&] {
    game.player.batter.Play();
    renderer.Draw(kBenchScreen);
  });
}
BENCHMARK(FramesOfPlay)->Apply(AsFrames);

}  // namespace
}  // namespace sweetspot
