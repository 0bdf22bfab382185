#pragma once

#include <functional>
#include <stop_token>

#include "platform/scene/routine.h"

namespace sweetspot {

// Runs blocking work on a thread of its own and waits for it a step at a time; an exception that
// leaves the work comes out of the routine. The thread outlives a stopped routine but not the
// Runtime, which asks it to stop and joins it. The work shares nothing with the routine's frame,
// which a stop may take away before the work ends.
Routine OnWorkerThread(std::function<void(std::stop_token)> work);

}  // namespace sweetspot
