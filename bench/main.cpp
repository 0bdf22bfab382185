#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "canvas.h"
#include "full_house.h"
#include "hot_update.h"
#include "measured_table.h"
#include "paused_game.h"
#include "platform/device/folders.h"
#include "platform/render/renderer.h"
#include "playtest/runs.h"
#include "scratch/temp_folder.h"

namespace sweetspot {
namespace {

// Software GL shades a frame on a thread a core unless this variable names a count. The lit layers
// gain from more threads far more than the busiest frame does, so the ratio of the two is held
// against the target on a fixed count, which compares between machines.
constexpr const char* kShaderThreadsVariable = "LP_NUM_THREADS";
constexpr int kShaderThreads = 4;
// Peak memory scatters by a few MiB from run to run.
constexpr int kMemoryRuns = 5;
// What the rest of a frame may take, besides the hot update's step.
constexpr std::chrono::milliseconds kHealRest(4);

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

// Of one run each.
struct PeakMemory {
  double empty = 0;
  double lit = 0;
  double playing = 0;
};

std::vector<PeakMemory> MeasurePeaks() {
  std::vector<PeakMemory> peaks;
  for (int i = 0; i < kMemoryRuns; ++i) {
    const PeakMemory& peak =
        peaks.emplace_back(PeakMemory{.empty = PeakMebibytes(ShowEmptyWindow),
                                      .lit = PeakMebibytes(ShowLitLayers),
                                      .playing = PeakMebibytes(PlayTheLastLevel)});
    fmt::print(
        "Peak memory, run {0}: {1:.1f} MiB, {2:.1f} above the empty window, {3:.1f} above the one "
        "that draws\n",
        i + 1, peak.playing, peak.playing - peak.empty, peak.playing - peak.lit);
  }
  return peaks;
}

// The median times of the busiest frame and of the lit layers.
struct FrameMedians {
  double busiest = 0;
  double lit = 0;
};

std::optional<FrameMedians> MediansOf(const RunCollector& runs) {
  const auto* busiest = runs.Find("BusiestFrame");
  const auto* lit = runs.Find("TwoLitLayers");
  if (busiest == nullptr || lit == nullptr) return std::nullopt;
  return FrameMedians{busiest->counters.at("median_ms"), lit->counters.at("median_ms")};
}

// The cores that this process may run on, which is what software GL counts: under taskset, fewer
// than the machine has.
unsigned UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return std::thread::hardware_concurrency();
  return static_cast<unsigned>(CPU_COUNT(&cores));
}

// On software GL's own count of threads, one a core. Software GL reads the count once, so the
// frames run in a process of their own, which hands the medians back through a pipe.
std::optional<FrameMedians> FramesOnOwnThreads() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe for the frames' figures");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    unsetenv(kShaderThreadsVariable);
    RunCollector runs;
    benchmark::RunSpecifiedBenchmarks(&runs, "^(TwoLitLayers|BusiestFrame)/");
    const auto medians = MediansOf(runs);
    const bool written = medians && write(ends[1], &*medians, sizeof *medians) == sizeof *medians;
    std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  FrameMedians medians;
  const bool handed = read(ends[0], &medians, sizeof medians) == sizeof medians;
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0 || !handed) return std::nullopt;
  return medians;
}

void AddFrameRows(const RunCollector& runs, const std::optional<FrameMedians>& ownThreads,
                  std::vector<MeasuredRow>& rows) {
  const auto* busiest = runs.Find("BusiestFrame");
  if (busiest == nullptr) return;
  const double median = busiest->counters.at("median_ms");
  const unsigned cores = UsableCores();
  if (const auto medians = MediansOf(runs)) {
    const double times = medians->busiest / medians->lit;
    std::string measured = fmt::format("{0:.1f} ms on {1} threads", median, kShaderThreads);
    std::string ratio = fmt::format("{0:.1f} times two lit full-screen layers on {1} threads",
                                    times, kShaderThreads);
    if (ownThreads) {
      measured += fmt::format("; {0:.1f} on {1}, one a core", ownThreads->busiest, cores);
      ratio += fmt::format("; {0:.1f} on {1}", ownThreads->busiest / ownThreads->lit, cores);
    }
    rows.push_back({.what = "busiest frame: full stands and confetti",
                    .measured = measured,
                    .ratio = ratio,
                    .target = fmt::format("at most 5 times on {0} threads", kShaderThreads),
                    .met = times <= 5});
  }
  const double p99 = busiest->counters.at("p99_ms");
  rows.push_back({.what = "its 99th percentile",
                  .measured = fmt::format("{0:.1f} ms on {1} threads", p99, kShaderThreads),
                  .ratio = fmt::format("{0:.1f} times the median", p99 / median),
                  .target = "at most twice",
                  .met = p99 <= 2 * median});
}

void AddCampaignRows(const Runs::CampaignFigures& campaign, std::vector<MeasuredRow>& rows) {
  rows.push_back({.what = "logic alone, over the campaign",
                  .measured = fmt::format("{0:.0f} times real time", campaign.timesRealTime),
                  .target = "at least 100 times",
                  .met = campaign.timesRealTime >= 100});

  // Flat means that from level 49 on neither the heap nor the objects grow by more than 5 %.
  constexpr int kSettledLevel = 49;
  constexpr double kFlat = 1.05;
  const auto& first = campaign.rows.front();
  const auto& last = campaign.rows.back();
  double heapLeast = 1e300, heapMost = 0, objectsLeast = 1e300, objectsMost = 0;
  for (const Runs::CampaignRow& row : campaign.rows) {
    if (row.level < kSettledLevel) continue;
    heapLeast = std::min(heapLeast, static_cast<double>(row.heapBytes));
    heapMost = std::max(heapMost, static_cast<double>(row.heapBytes));
    objectsLeast = std::min(objectsLeast, static_cast<double>(row.objects));
    objectsMost = std::max(objectsMost, static_cast<double>(row.objects));
  }
  const auto mebibytes = [](std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  rows.push_back(
      {.what = "heap and objects over the campaign",
       .measured = fmt::format("{0:.1f} MiB and {1} at level {2}; {3:.1f} MiB and {4} at level {5}",
                               mebibytes(first.heapBytes), first.objects, first.level,
                               mebibytes(last.heapBytes), last.objects, last.level),
       .ratio = fmt::format("heap {0:.2f}, objects {1:.2f} times their least from level {2}",
                            heapMost / heapLeast, objectsMost / objectsLeast, kSettledLevel),
       .target = "flat: at most 1.05 times",
       .met = heapMost <= kFlat * heapLeast && objectsMost <= kFlat * objectsLeast});
}

// The least and the most of a figure over the runs.
struct Range {
  double least = 0;
  double most = 0;

  // "39.1 to 41.5", or a single figure where both read the same.
  std::string Text(int decimals) const {
    const std::string low = fmt::format("{0:.{1}f}", least, decimals);
    const std::string high = fmt::format("{0:.{1}f}", most, decimals);
    return low == high ? low : low + " to " + high;
  }
};

// The verdict follows the range: met only when every run stays within the target.
void AddMemoryRow(const std::vector<PeakMemory>& peaks, std::vector<MeasuredRow>& rows) {
  constexpr double kMostAboveEmpty = 36;
  const auto range = [&](auto figure) {
    const auto [least, most] = std::ranges::minmax(peaks | std::views::transform(figure));
    return Range{least, most};
  };
  const Range playing = range([](const PeakMemory& peak) { return peak.playing; });
  const Range aboveEmpty = range([](const PeakMemory& peak) { return peak.playing - peak.empty; });
  const Range aboveLit = range([](const PeakMemory& peak) { return peak.playing - peak.lit; });
  rows.push_back(
      {.what = "peak memory",
       .measured = fmt::format(
           "{0} MiB: {1} above an empty GL window, {2} above one that draws, in {3} runs",
           playing.Text(0), aboveEmpty.Text(1), aboveLit.Text(0), peaks.size()),
       .target = fmt::format("at most {0} above the empty one", kMostAboveEmpty),
       .met = aboveEmpty.most <= kMostAboveEmpty});
}

void AddPausedRow(const PausedCost& paused, std::vector<MeasuredRow>& rows) {
  // Within one hundredth of the time: a nap of the loop now and then, nothing a user could see.
  const double share = paused.processorSeconds / paused.wallSeconds;
  rows.push_back(
      {.what = "a hidden or minimised window",
       .measured = fmt::format("{0} pictures and {1:.1f} ms of processor time in {2:.1f} s",
                               paused.pictures, paused.processorSeconds * 1e3, paused.wallSeconds),
       .ratio = fmt::format("{0:.2f} % of the time", 100 * share),
       .target = "sleeps",
       .met = paused.pictures == 0 && share < 0.01});
}

void AddFrameworkRows(const RunCollector& runs, std::vector<MeasuredRow>& rows) {
  const auto* bus = runs.Find("NotifyBus");
  const auto* plain = runs.Find("NotifyPlainMap");
  if (bus != nullptr && plain != nullptr) {
    const double times = SecondsPerIteration(*bus) / SecondsPerIteration(*plain);
    rows.push_back({.what = "a bus message to four handlers",
                    .measured = fmt::format("{0:.0f} ns", SecondsPerIteration(*bus) * 1e9),
                    .ratio = fmt::format("{0:.1f} times a plain map of functions", times),
                    .target = "at most 2.5 times",
                    .met = times <= 2.5});
  }
  if (const auto* timers = runs.Find("WarmTimers")) {
    const double allocations = timers->counters.at("allocations");
    rows.push_back({.what = "warm timers",
                    .measured = allocations == 0 ? std::string("no allocations")
                                                 : fmt::format("{0:.0f} allocations in {1} steps",
                                                               allocations, timers->iterations),
                    .target = "none",
                    .met = allocations == 0});
  }
}

void AddHotUpdateRows(const UpdateCost& update, const CheckCost& check,
                      const std::vector<std::pair<HealCost, std::int64_t>>& heals,
                      std::vector<MeasuredRow>& rows) {
  // Each file's attempt waits for the next step twice at the least, so at 60 steps a second the
  // steps bound an update whatever its files cost.
  constexpr int kStepsPerFile = 2;
  constexpr double kStepsPerSecond = 60;
  const double times = update.seconds / update.plainSeconds;
  const double written = static_cast<double>(update.bytesWritten) /
                         static_cast<double>(update.payloadBytes + update.finalIndexBytes);
  const auto megabytes = [](std::int64_t bytes) { return static_cast<double>(bytes) / 1e6; };
  const double minutesAtSixty = update.files * kStepsPerFile / kStepsPerSecond / 60;
  rows.push_back(
      {.what = fmt::format("a hot update of {0} small files", update.files),
       .measured = fmt::format(
           "{0:.1f} s, {1:.1f} fetched one by one; {2:.1f} MB written for {3:.1f} MB of files and "
           "a final index of {4:.1f}; at 60 steps a second at least {5:.1f} minutes",
           update.seconds, update.plainSeconds, megabytes(update.bytesWritten),
           megabytes(update.payloadBytes), megabytes(update.finalIndexBytes), minutesAtSixty),
       .ratio = fmt::format("time {0:.1f} and bytes {1:.1f} times theirs", times, written),
       .target = "at most 3 times each",
       .met = times <= 3 && written <= 3});
  rows.push_back({.what = "its longest step",
                  .measured = fmt::format("{0:.1f} ms", update.longestStepSeconds * 1e3),
                  .target = "at most 16 ms",
                  .met = update.longestStepSeconds <= 0.016});
  rows.push_back({.what = fmt::format("the longest step of a check of {0} entries", check.entries),
                  .measured = fmt::format("{0:.1f} ms", check.longestStepSeconds * 1e3),
                  .target = "at most 16 ms",
                  .met = check.longestStepSeconds <= 0.016});
  std::vector<std::string> measured;
  std::vector<std::string> targets;
  bool met = true;
  double longest = 0;
  for (const auto& [heal, most] : heals) {
    measured.push_back(fmt::format("{0} steps for {1}", heal.steps, heal.files));
    targets.push_back(fmt::format("{0} for {1}", most, heal.files));
    met = met && heal.steps <= most && heal.longestStepSeconds <= 0.016;
    longest = std::max(longest, heal.longestStepSeconds);
  }
  rows.push_back(
      {.what =
           fmt::format("a check and update that find every file in place, {0} ms of rest a step",
                       kHealRest.count()),
       .measured =
           fmt::format("{0}; the longest {1:.1f} ms", fmt::join(measured, ", "), longest * 1e3),
       .target = fmt::format("at most {0}; no step over 16 ms", fmt::join(targets, " and ")),
       .met = met});
}

}  // namespace
}  // namespace sweetspot

int main(int argc, char** argv) {
  using namespace sweetspot;

  // A file or a pipe gets each line as it is written.
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, nullptr, _IOLBF, 0);
  benchmark::Initialize(&argc, argv);
  // The servers fork, so they start before any thread.
  // Names as long as those of the package's bundles.
  const auto props = [](int files) {
    return ResourceSet{
        .files = files, .prefix = "Bundles/Android/stadium/props/prop_", .suffix = ".bytes"};
  };
  const UpdateServer updateServer(props(8000));
  const UpdateServer checkServer(props(15000));
  const UpdateServer healServer(props(3000));
  fmt::print("A hot update of {0} files and a check of {1}\n", updateServer.Set().files,
             checkServer.Set().files);
  // Before the benchmarks, whose threads and memory a child process would inherit.
  const std::vector<PeakMemory> peaks = MeasurePeaks();
  fmt::print("On software GL's own count of threads:\n");
  const std::optional<FrameMedians> ownThreads = FramesOnOwnThreads();
  // After the peaks, whose processes would inherit what the update leaves on the heap.
  const UpdateCost update = MeasureUpdate(updateServer);
  fmt::print("The update took {0:.1f} s, its longest step {1:.1f} ms\n", update.seconds,
             update.longestStepSeconds * 1e3);
  const CheckCost check = MeasureCheck(checkServer);
  fmt::print("The check's longest step took {0:.1f} ms\n", check.longestStepSeconds * 1e3);
  const std::vector<std::pair<HealCost, std::int64_t>> heals = {
      {MeasureHeal(healServer, kHealRest), 150}, {MeasureHeal(updateServer, kHealRest), 400}};
  fmt::print("On {0} threads:\n", kShaderThreads);
  setenv(kShaderThreadsVariable, std::to_string(kShaderThreads).c_str(), true);
  RunCollector runs;
  benchmark::RunSpecifiedBenchmarks(&runs);

  const PausedCost paused = MeasurePausedGame(Seconds(1));
  const TempFolder campaignFolder;
  const Runs::CampaignFigures campaign = Runs::Campaign({.dataFolder = campaignFolder.Path(),
                                                         .packageFolder = PackageBesideProgram(),
                                                         .screen = kBenchScreen,
                                                         .seed = 1});

  std::vector<MeasuredRow> rows;
  AddFrameRows(runs, ownThreads, rows);
  AddCampaignRows(campaign, rows);
  AddMemoryRow(peaks, rows);
  AddPausedRow(paused, rows);
  AddFrameworkRows(runs, rows);
  AddHotUpdateRows(update, check, heals, rows);
  PrintMeasured(rows);
}
