#include "framework/log.h"

#include <fmt/chrono.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/core/engine_log.h"
#include "platform/core/locked_event.h"

namespace sweetspot::Log {
namespace {

// Like the engine's log these belong to the process, since worker threads write too.
std::atomic<LogLevel> threshold = LogLevel::Error;
LockedEvent<std::string_view> errorWritten;

std::string LocalTime() {
  const auto now = std::chrono::system_clock::now();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
  return fmt::format("{0:%H:%M:%S}.{1:04}",
                     fmt::localtime(std::chrono::system_clock::to_time_t(now)),
                     micros.count() % 1'000'000 / 100);
}

LogChannel ChannelOf(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Warning:
      return LogChannel::Warning;
    case LogLevel::Error:
      return LogChannel::Error;
    default:
      return LogChannel::Plain;
  }
}

// The file as the repository names it. The build names files from the repository's root, but a
// compiler cache may have named them from the build folder, as "../../src/...".
std::string_view SourceFile(std::string_view file) {
  while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
  return file;
}

void DoLog(std::string_view text, LogLevel level) {
  EngineLog::Write(ChannelOf(level), fmt::format("[{0}]{1}\n\n\n\n", LocalTime(), text));
}

}  // namespace

LogLevel Level() { return threshold; }

void SetLevel(LogLevel level) { threshold = level; }

void Write(LogLevel level, const LogFormat& format, fmt::format_args args) {
  if (level < threshold) return;
  const std::string text = fmt::vformat(format.text, args);
  if (level == LogLevel::Error) {
    LogErrorWithStack(text, format.where);
    return;
  }
  DoLog(text, level);
}

void LogErrorWithStack(std::string_view err, std::source_location where) {
  const std::string text =
      fmt::format("[ERROR]{0}\n\n{1}:{2}\t{3}", err, SourceFile(where.file_name()), where.line(),
                  where.function_name());
  if (!EngineLog::ErrorsAreQuiet()) LogConsoleMultiThread(text);
  DoLog(text, LogLevel::Error);
  errorWritten.Raise(err);
}

void LogException(const std::exception& exception, std::source_location where) {
  std::string text = fmt::format("Exception: {0}", exception.what());
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    text += fmt::format(" InnerException: {0}", inner.what());
  }
  LogErrorWithStack(text, where);
}

Subscription LogErrorEvent(std::function<void(std::string_view)> listener) {
  return errorWritten.Listen(std::move(listener));
}

void Assert(bool result, std::source_location where) {
  if (result) return;
  LogErrorWithStack("Assertion Failed!", where);
  throw std::runtime_error("Assert");
}

bool Check(bool present, std::string_view text, std::source_location where) {
  if (present) return true;
  LogErrorWithStack(fmt::format("[!!!]{0}", text.empty() ? "[Check Null] Failed!" : text), where);
  return false;
}

void LogConsoleMultiThread(std::string_view text) {
  std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace sweetspot::Log
