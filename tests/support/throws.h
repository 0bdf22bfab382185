#pragma once

#include <exception>
#include <string>

#include <gmock/gmock.h>

namespace sweetspot {

// For EXPECT_THAT: matches a callable that throws an exception whose message contains `text`.
inline auto ThrowsWith(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace sweetspot
