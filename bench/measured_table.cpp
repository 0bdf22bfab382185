/*
 * Collects benchmark runs by function name and prints prepared figures as a Markdown table.
 * ReportRuns fills the map that Find reads, so Find has nothing to give until the benchmarks have
 * reported.
 */
#include "measured_table.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace sweetspot {

void PrintMeasured(const std::vector<MeasuredRow>& rows) {
  using Cells = std::array<std::string, 5>;
  std::vector<Cells> lines{{"what", "measured", "ratio", "target", ""}};
  for (const MeasuredRow& row : rows) {
    lines.push_back(
        {row.what, row.measured, row.ratio, row.target, row.met ? "met" : "**missed**"});
  }
  // The header is among the lines measured, so a column is at least as wide as its title. Without
  // rows the last column has width 0.
  std::array<std::size_t, 5> widths{};
  for (const Cells& cells : lines) {
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], cells[i].size());
  }
  const auto print = [&](const Cells& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) fmt::print("| {0:<{1}} ", cells[i], widths[i]);
    fmt::print("|\n");
  };
  fmt::print("\n");
  print(lines.front());
  Cells rule;
  for (std::size_t i = 0; i < rule.size(); ++i) rule[i] = std::string(widths[i], '-');
  print(rule);
  for (std::size_t i = 1; i < lines.size(); ++i) print(lines[i]);
}

RunCollector::RunCollector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RunCollector::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregates such as means are left out. The function name lacks the arguments, so BM_X/8 and
    // BM_X/64 share one entry, and the later replaces the earlier.
    if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
      runs_.insert_or_assign(run.run_name.function_name, run);
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

const RunCollector::Run* RunCollector::Find(std::string_view function) const {
  const auto found = runs_.find(function);
  return found == runs_.end() ? nullptr : &found->second;
}

double SecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
  // The adjusted time is in the run's own unit: 2.5 ms is 2.5 / 1000 = 0.0025 s.
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace sweetspot
