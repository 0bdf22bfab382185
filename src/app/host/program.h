#pragma once

#include "app/host/options.h"

namespace sweetspot {

// Runs the application from its start to its end and gives its exit code. Throws a one-line reason
// when it cannot start or cannot write its screenshot. A fault in the package's tables is one: it
// stops the program before the player's files are touched, and a window also shows it in a box.
int RunProgram(const Options& options);

}  // namespace sweetspot
