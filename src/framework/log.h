#pragma once

#include <fmt/core.h>

#include <concepts>
#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/core/subscription.h"

namespace sweetspot {

enum class LogLevel { All, Trace, Debug, Info, Warning, Error };

// A text with {0}-style places, and the line of code that wrote it.
struct LogFormat {
  template <std::convertible_to<std::string_view> Text>
  LogFormat(const Text& format, std::source_location caller = std::source_location::current())
      : text(format), where(caller) {}

  std::string_view text;
  std::source_location where;
};

// The framework's log. Any thread may write. A message below the threshold is never formatted.
namespace Log {

// The threshold; Error unless it is set.
LogLevel Level();
void SetLevel(LogLevel level);

void Write(LogLevel level, const LogFormat& format, fmt::format_args args);

template <class... Args>
void Trace(const LogFormat& format, const Args&... args) {
  Write(LogLevel::Trace, format, fmt::make_format_args(args...));
}
template <class... Args>
void Debug(const LogFormat& format, const Args&... args) {
  Write(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(const LogFormat& format, const Args&... args) {
  Write(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(const LogFormat& format, const Args&... args) {
  Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(const LogFormat& format, const Args&... args) {
  Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Writes an error with its place in the code, to standard output too, and raises LogErrorEvent.
void LogErrorWithStack(std::string_view err,
                       std::source_location where = std::source_location::current());
void LogException(const std::exception& exception,
                  std::source_location where = std::source_location::current());
// Hears the bare text of each error, on the thread that wrote it.
Subscription LogErrorEvent(std::function<void(std::string_view)> listener);

// Writes "Assertion Failed!" and throws unless `result` holds.
void Assert(bool result, std::source_location where = std::source_location::current());
// Returns `present`, and writes an error when it is false.
bool Check(bool present, std::string_view text = {},
           std::source_location where = std::source_location::current());
// Writes a line to standard output alone.
void LogConsoleMultiThread(std::string_view text);

}  // namespace Log

// The log as the game calls it. Its stream operators are in log_streams.h.
namespace LogW {

using Log::Debug;
using Log::Error;
using Log::Info;
using Log::LogErrorWithStack;
using Log::Trace;
using Log::Warning;

}  // namespace LogW
}  // namespace sweetspot
