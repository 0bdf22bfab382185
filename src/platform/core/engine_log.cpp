#include "platform/core/engine_log.h"

#include <atomic>
#include <cstdio>
#include <exception>

#include "platform/core/locked_event.h"
#include "platform/core/text.h"

namespace sweetspot::EngineLog {
namespace {

// Not a service of the Runtime: worker threads write here, and so does the Runtime's own teardown.
LockedEvent<LogChannel, std::string_view> written;
std::atomic<int> quieters = 0;

}  // namespace

void Write(LogChannel channel, std::string_view text) {
  if (channel < LogChannel::Error || !ErrorsAreQuiet()) {
    const std::string_view line = Trim(text);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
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

Subscription Listen(Listener listener) { return written.Listen(std::move(listener)); }

QuietErrors::QuietErrors() { ++quieters; }

QuietErrors::~QuietErrors() { --quieters; }

bool ErrorsAreQuiet() { return quieters > 0; }

}  // namespace sweetspot::EngineLog
