#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

#include "framework/log.h"

// The rest of the framework's log: its callbacks and its daily file.
namespace sweetspot::Log {

using LogCallback = std::function<void(std::string_view condition, LogLevel level)>;

// Hears each line of the engine's log on the thread that writes it, one line at a time. What is
// neither an error nor a warning counts as Info. An exception from the callback is dropped.
Subscription AddLogCallback(LogCallback callback);

// Whether each line of the engine's log is appended to the file.
bool IsLogFile();
void SetIsLogFile(bool isLogFile);
// Today's file, in "logs" of the persistent-data folder.
std::string GetLogPath();
bool HasLogFile();
// Without `append` the file must not exist yet. A failure throws.
void LogToFile(std::string_view text, bool append = true);

// Writes the values as one line of information.
template <class... Values>
void Logs(const Values&... values) {
  std::string line;
  std::string_view separator;
  ((line += fmt::format("{0}{1}", separator, values), separator = ", "), ...);
  Info("{0}", line);
}

}  // namespace sweetspot::Log
