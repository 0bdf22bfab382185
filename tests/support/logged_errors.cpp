/*
 * Gathers errors from the log under a mutex, and turns those still held at destruction into test
 * failures.
 */
#include "support/logged_errors.h"

#include <gtest/gtest.h>

#include "platform/core/engine_log.h"

namespace sweetspot {

LoggedErrors::LoggedErrors()
    : listening_(EngineLog::Listen([this](LogChannel channel, std::string_view text) {
        if (channel != LogChannel::Error && channel != LogChannel::Exception) return;
        const std::scoped_lock lock(mutex_);
        errors_.emplace_back(text);
      })) {}

LoggedErrors::~LoggedErrors() {
  // Ends the listening before the loop, which reads errors_ without the lock.
  listening_.Dispose();
  for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error: " << error;
}

int LoggedErrors::Take(std::string_view text) {
  const std::scoped_lock lock(mutex_);
  // Erases all matches, so a second call counts only newer errors.
  return static_cast<int>(std::erase_if(
      errors_, [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

}  // namespace sweetspot
