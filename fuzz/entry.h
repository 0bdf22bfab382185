#pragma once

#include <string>

#include "platform/core/bytes.h"

namespace sweetspot {

// Each fuzzer defines this. It runs in a Runtime of its own, on a device with an empty package.
// An exception that leaves it is a finding, like a crash.
void Fuzz(ByteView input);

void Require(bool holds);
// For readers that take a path.
void WriteInput(const std::string& path, ByteView input);

}  // namespace sweetspot
