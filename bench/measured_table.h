#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

// One figure of the README's table beside its target.
struct MeasuredRow {
  std::string what;
  std::string measured;
  // Empty where the figure is not held against another.
  std::string ratio;
  std::string target;
  bool met = false;
};

// Writes the rows as a Markdown table, ready to stand in the README.
void PrintMeasured(const std::vector<MeasuredRow>& rows);

// Hands the runs on to the console, and keeps each benchmark's last one for the table. Colours
// are for a terminal only, not for a file or a pipe.
class RunCollector final : public benchmark::ConsoleReporter {
 public:
  RunCollector();

  void ReportRuns(const std::vector<Run>& runs) override;

  // The run of the benchmark function of that name; none when it was filtered out or failed.
  const Run* Find(std::string_view function) const;

 private:
  std::map<std::string, Run, std::less<>> runs_;
};

// Seconds per iteration.
double SecondsPerIteration(const benchmark::BenchmarkReporter::Run& run);

}  // namespace sweetspot
