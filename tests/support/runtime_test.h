#pragma once

#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/runtime.h"
#include "support/logged_errors.h"

namespace sweetspot {

// A test with a Runtime of its own, which fails on any logged error that it does not take.
class RuntimeTest : public testing::Test {
 protected:
  static void Step(int count = 1) {
    while (count-- > 0) Loop::Step();
  }

  LoggedErrors errors;
  Runtime runtime;
};

}  // namespace sweetspot
