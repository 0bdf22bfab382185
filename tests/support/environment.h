#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"

namespace sweetspot {

// A variable's name and the value it is to have; none takes it out.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Makes the changes until the subscription ends, and then gives each variable what it had before.
// The tests of a program share its process, so a test changes its environment only through this.
Subscription ChangeEnvironment(EnvironmentChanges changes);

// Takes out the variables that name a display, so that a window finds none to open on.
Subscription HideDisplay();

}  // namespace sweetspot
