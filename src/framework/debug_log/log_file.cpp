/*
 * Turns the engine's log channels into levels for callbacks, and builds the daily file on one such
 * callback. Its subscription, kept in the Runtime, is also the on/off state of file logging.
 */
#include "framework/debug_log/log_file.h"

#include <fmt/chrono.h>

#include <ctime>
#include <stdexcept>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/io/files.h"

namespace sweetspot::Log {
namespace {

struct FileLogging {
  Subscription callback;
};

std::string Folder() { return Runtime::Get<Device>().PersistentDataFolder() + "/logs/"; }

std::string TodaysName() {
  // Worked out anew for each append, so the first line after midnight opens a new file. tm_year
  // counts from 1900 and tm_mon from 0: 124 and 2 give 2024 and 3, without leading zeros.
  const std::tm today = fmt::localtime(std::time(nullptr));
  return fmt::format("game_{0}_{1}_{2}.log", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

// Any thread may call it, so it is told the folder and does not ask the Runtime.
void AppendToday(const std::string& folder, std::string_view text) {
  try {
    Files::CreateFolders(folder);
    Files::Append(folder + TodaysName(), AsBytes(text));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("LogFileError: {0}, {1}", text, error.what()));
  }
}

LogLevel LevelOf(LogChannel channel) {
  if (channel == LogChannel::Error) return LogLevel::Error;
  return channel == LogChannel::Warning ? LogLevel::Warning : LogLevel::Info;
}

}  // namespace

Subscription AddLogCallback(LogCallback callback) {
  return EngineLog::Listen([callback](LogChannel channel, std::string_view text) {
    try {
      callback(text, LevelOf(channel));
    } catch (const std::exception& error) {
      // Not to the engine's log, which would call the callback again.
      LogConsoleMultiThread(error.what());
    }
  });
}

bool IsLogFile() { return Runtime::Get<FileLogging>().callback.IsActive(); }

void SetIsLogFile(bool isLogFile) {
  Subscription& callback = Runtime::Get<FileLogging>().callback;
  // Dropping the old callback first keeps a repeated `true` from appending each line twice.
  callback.Dispose();
  if (!isLogFile) return;
  // The folder is fetched now, on the caller's thread, because the callback may run on any.
  callback = AddLogCallback([folder = Folder()](std::string_view condition, LogLevel) {
    AppendToday(folder, std::string(condition) + "\n\n");
  });
}

std::string GetLogPath() { return Folder() + TodaysName(); }

bool HasLogFile() { return Files::Exists(GetLogPath()); }

void LogToFile(std::string_view text, bool append) {
  // Refuses before anything is written, so an existing file stays as it was.
  if (!append && HasLogFile()) throw std::runtime_error(GetLogPath() + " exists already");
  AppendToday(Folder(), text);
}

}  // namespace sweetspot::Log
