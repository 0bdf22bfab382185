#pragma once

#include <functional>
#include <string_view>

#include "platform/core/subscription.h"

namespace sweetspot {

enum class LogChannel { Plain, Warning, Error, Exception };

// The process's log. Any thread may write; each line goes to standard error and to the listeners.
namespace EngineLog {

using Listener = std::function<void(LogChannel channel, std::string_view text)>;

void Write(LogChannel channel, std::string_view text);
inline void Info(std::string_view text) { Write(LogChannel::Plain, text); }
inline void Warning(std::string_view text) { Write(LogChannel::Warning, text); }
inline void Error(std::string_view text) { Write(LogChannel::Error, text); }
// Writes the exception that is being handled.
void CurrentException();

// The listener runs on the thread that writes, and never after its subscription has ended.
Subscription Listen(Listener listener);

// While one lives, errors and exceptions reach the listeners alone and not the console. It is for
// tests, which collect errors and report the ones they did not expect.
class QuietErrors {
 public:
  QuietErrors();
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
};
bool ErrorsAreQuiet();

}  // namespace EngineLog

// Runs a callback for the engine: an exception that leaves it is logged, and the step goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    EngineLog::CurrentException();
  }
}

}  // namespace sweetspot
