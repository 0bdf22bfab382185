#pragma once

namespace sweetspot {

// For a test that uses OpenGL. The driver is unloaded with memory in hand, which leaves no name to
// suppress, so this process is not searched for leaks. CTest gives each test a process of its own.
void ForgiveGlDriverLeaks();

}  // namespace sweetspot
