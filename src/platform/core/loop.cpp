#include "platform/core/loop.h"

#include <array>

#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/event.h"
#include "platform/core/runtime.h"

namespace sweetspot::Loop {
namespace {

struct Phases {
  std::array<Event<>, static_cast<std::size_t>(Phase::Destruction) + 1> work;
};

}  // namespace

Subscription Attach(Phase phase, std::function<void()> work) {
  return Runtime::Get<Phases>().work[static_cast<std::size_t>(phase)].Listen(
      [work = std::move(work)] { Guarded(work); });
}

void Step() {
  Clock::Advance();
  for (const Event<>& phase : Runtime::Get<Phases>().work) phase.Raise();
}

}  // namespace sweetspot::Loop
