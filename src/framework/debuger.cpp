/*
 * Reports failed assertions by log and exception, and times code with a ring of stopwatches that
 * works as a stack: each end closes the latest begin still open, so pairs may nest.
 */
#include "framework/debuger.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include "platform/core/runtime.h"

namespace sweetspot::Debuger {
namespace {

struct Stopwatches {
  struct Record {
    std::string key;
    std::chrono::steady_clock::time_point start;
  };

  std::array<Record, 10> ring;
  std::size_t position = 0;
};

}  // namespace

void Fail(const LogFormat& message, fmt::format_args args) {
  const std::string text = "Assert Failed! " + fmt::vformat(message.text, args);
  Log::LogErrorWithStack(text, message.where);
  throw std::runtime_error(text);
}

void BeginRecordTime(std::string key) {
  auto& [ring, position] = Runtime::Get<Stopwatches>();
  ring[position] = {std::move(key), std::chrono::steady_clock::now()};
  // Only ten can be open at once; an eleventh overwrites the oldest.
  position = (position + 1) % ring.size();
}

double EndRecordTime(bool printLog) {
  auto& [ring, position] = Runtime::Get<Stopwatches>();
  // Adding the size before subtracting keeps the unsigned value from wrapping: from 0 it steps
  // back to 9.
  position = (position + ring.size() - 1) % ring.size();
  const std::chrono::duration<double> used =
      std::chrono::steady_clock::now() - ring[position].start;
  if (printLog) Log::Info("{0}: {1}s", ring[position].key, used.count());
  return used.count();
}

void WatchPerformance(std::string text, const std::function<void()>& action) {
  BeginRecordTime(std::move(text));
  action();
  EndRecordTime();
}

}  // namespace sweetspot::Debuger
