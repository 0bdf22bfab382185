#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/subscription.h"

namespace sweetspot {

// Collects the errors and exceptions written to the log. Any that the test has not taken by the end
// fails it.
class LoggedErrors {
 public:
  LoggedErrors();
  ~LoggedErrors();

  // Takes the errors that contain `text` and tells how many there were.
  int Take(std::string_view text);

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  Subscription listening_;
};

}  // namespace sweetspot
