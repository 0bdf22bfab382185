#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "canvas.h"
#include "full_house.h"
#include "platform/render/renderer.h"

namespace sweetspot {
namespace {

// A peak cannot be reset, so each job runs in a process of its own.
double PeakMebibytes(void (*job)()) {
  if (fork() == 0) {
    job();
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  if (wait3(&status, 0, &usage) < 0 || status != 0) throw std::runtime_error("The job has failed");
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ShowEmptyWindow() {
  const Canvas canvas;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFinish();
}

// Software GL brings its compiler into memory with the first shader.
void ShowLitLayers() {
  const Canvas canvas;
  LitLayers().Draw();
  glFinish();
}

void PlayTheLastLevel() {
  FullHouse game;
  const Canvas canvas;
  Renderer renderer;
  const Subscription drawing = game.driver.stepped.Listen([&] {
    renderer.Draw(kBenchScreen);
    glFinish();
  });
  game.PlayUntilTheCheer();
}

}  // namespace
}  // namespace sweetspot

int main(int argc, char** argv) {
  using namespace sweetspot;

  benchmark::Initialize(&argc, argv);
  // Before the benchmarks, whose threads and memory a child process would inherit.
  const double empty = PeakMebibytes(ShowEmptyWindow);
  const double lit = PeakMebibytes(ShowLitLayers);
  const double playing = PeakMebibytes(PlayTheLastLevel);
  fmt::print(
      "Peak memory: {0:.0f} MiB in play, {1:.0f} above an empty window, {2:.0f} above two lit "
      "layers\n",
      playing, playing - empty, playing - lit);
  benchmark::RunSpecifiedBenchmarks();
}
