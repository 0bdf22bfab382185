#include "platform/core/engine_log.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/core/event.h"
#include "platform/core/text.h"

namespace sweetspot::EngineLog {
namespace {

// Not a service of the Runtime: worker threads write here, and so does the Runtime's own teardown.
std::recursive_mutex mutex;
Event<LogChannel, std::string_view> written;

}  // namespace

void Write(LogChannel channel, std::string_view text) {
  const std::scoped_lock lock(mutex);
  const std::string_view line = Trim(text);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  written.Raise(channel, text);
}

void CurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Write(LogChannel::Exception, exception.what());
  } catch (...) {
    Write(LogChannel::Exception, "Unknown exception");
  }
}

Subscription Listen(Listener listener) {
  const std::scoped_lock lock(mutex);
  return Subscription([held = std::make_shared<Subscription>(written.Listen(std::move(listener)))] {
    const std::scoped_lock endLock(mutex);
    held->Dispose();
  });
}

}  // namespace sweetspot::EngineLog
