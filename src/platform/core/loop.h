#pragma once

#include <functional>

#include "platform/core/subscription.h"

namespace sweetspot {

// What one step does after it has advanced the clock, in this order.
enum class Phase { Input, Start, Update, Streams, Routines, Animation, LateUpdate, Destruction };

// The fixed step of the game's logic. Each part of the engine attaches its work to a phase.
namespace Loop {

// Runs `work` in that phase of every step, after what was attached before it.
Subscription Attach(Phase phase, std::function<void()> work);
void Step();

}  // namespace Loop
}  // namespace sweetspot
