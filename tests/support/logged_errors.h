#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/subscription.h"

namespace sweetspot {

// Collects the errors and exceptions written to the log, and keeps them off the console. Any that
// the test has not taken by the end fails it, with its text.
class LoggedErrors {
 public:
  LoggedErrors();
  ~LoggedErrors();

  // Takes the errors that contain `text` and tells how many there were.
  int Take(std::string_view text);

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  EngineLog::QuietErrors quiet_;
  Subscription listening_;
};

}  // namespace sweetspot
