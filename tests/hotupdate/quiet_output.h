#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace sweetspot {

// Holds back what a test writes to standard output and standard error, the errors that it expects
// included, and lets it through only when the test fails. As the first base of a fixture, it sees
// the failures of everything after it.
class QuietOutput {
 protected:
  QuietOutput() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
  }

  ~QuietOutput() {
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();
    if (!testing::Test::HasFailure()) return;
    std::fputs(output.c_str(), stdout);
    std::fputs(errors.c_str(), stderr);
  }
};

}  // namespace sweetspot
