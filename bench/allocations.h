#pragma once

#include <cstdint>

namespace sweetspot {

// How often this thread has called operator new.
std::int64_t AllocationCount();

}  // namespace sweetspot
