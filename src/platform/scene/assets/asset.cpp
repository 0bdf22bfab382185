/*
 * Passes reports of damaged bundles to the Runtime's handler, or to the log without one, and hands
 * out ids.
 */
#include "platform/scene/assets/asset.h"

#include <fmt/core.h>

#include <atomic>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"

namespace sweetspot {
namespace {

struct DamageHandler {
  BundleDamage::Handler handler;
};

}  // namespace

void BundleDamage::SetHandler(Handler handler) {
  Runtime::Get<DamageHandler>().handler = std::move(handler);
}

void BundleDamage::Report(const std::string& bundle, const std::string& problem) {
  if (const Handler& handler = Runtime::Get<DamageHandler>().handler) {
    handler(bundle, problem);
  } else {
    EngineLog::Error(fmt::format("The bundle {} is damaged: {}", bundle, problem));
  }
}

UniqueId::UniqueId() {
  // Atomic, so that threads never get the same number; counting starts at 1, which leaves 0
  // unused.
  static std::atomic<std::uint64_t> next = 1;
  value_ = next++;
}

}  // namespace sweetspot
