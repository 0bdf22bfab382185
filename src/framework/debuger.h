#pragma once

#include <functional>
#include <string>

#include "framework/log.h"

// The framework's assertions and stopwatches.
namespace sweetspot::Debuger {

[[noreturn]] void Fail(const LogFormat& message, fmt::format_args args);

// Unless `result` holds, writes "Assert Failed! " and the message as an error and throws that text.
template <class Result, class... Args>
void Assert(const Result& result, const LogFormat& message, const Args&... args) {
  if (!result) Fail(message, fmt::make_format_args(args...));
}

template <class Result>
void Assert(const Result& result, std::source_location where = std::source_location::current()) {
  if (!result) Fail({"", where}, {});
}

using Log::Check;

// Stopwatches in real time, nested up to ten deep. The end returns the seconds since the beginning.
void BeginRecordTime(std::string key);
double EndRecordTime(bool printLog = true);
void WatchPerformance(std::string text, const std::function<void()>& action);

}  // namespace sweetspot::Debuger
