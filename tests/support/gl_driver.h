#pragma once

#include "platform/core/subscription.h"

namespace sweetspot {

// For a test that uses OpenGL. The driver is unloaded with memory in hand, which leaves no name to
// suppress, so this process is not searched for leaks. CTest gives each test a process of its own.
void ForgiveGlDriverLeaks();
// The same for the programs that the test starts, such as a run that writes a screenshot, until the
// subscription ends.
Subscription ForgiveGlDriverLeaksOfPrograms();

}  // namespace sweetspot
