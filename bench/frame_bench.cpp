#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "canvas.h"
#include "full_house.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/renderer.h"

namespace sweetspot {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Times each frame until its last pixel is written.
void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  constexpr int kWarmUpFrames = 30;
  const auto finish = [&] {
    frame();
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
  state.counters["median_ms"] = times[times.size() / 2].count();
  state.counters["p99_ms"] = times[times.size() * 99 / 100].count();
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The yardstick: the busiest frame may take five times as long. The layers are lit for each pixel,
// and the far one comes first, so that every pixel is shaded twice.
void TwoLitLayers(benchmark::State& state) {
  const Canvas canvas;
  const GlProgram program(R"glsl(#version 300 es
    layout(location = 0) in vec3 position;
    out vec3 normal;
    void main() {
      normal = vec3(position.xy, -1.0);
      gl_Position = vec4(position, 1.0);
    })glsl",
                          R"glsl(#version 300 es
    precision highp float;
    in vec3 normal;
    out vec4 result;
    void main() {
      float facing = max(dot(normalize(normal), vec3(0.36, 0.48, -0.8)), 0.0);
      result = vec4(vec3(0.4, 0.8, 0.3) * (0.4 + 0.6 * facing), 1.0);
    })glsl");
  std::vector<GpuVertex> corners;
  for (const float z : {0.5f, 0.0f}) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)})
      corners.push_back({{corner, z}});
  }
  GpuMesh layers;
  layers.Fill(corners, std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5});
  glViewport(0, 0, kBenchScreen.width, kBenchScreen.height);
  glEnable(GL_DEPTH_TEST);
  glUseProgram(program);

  TimeFrames(state, [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    layers.Draw();
  });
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
