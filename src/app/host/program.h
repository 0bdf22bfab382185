#pragma once

#include "app/host/options.h"

namespace sweetspot {

// Runs the application from its start to its end and gives its exit code. Throws a one-line reason
// when it cannot start or cannot write its screenshot.
int RunProgram(const Options& options);

}  // namespace sweetspot
