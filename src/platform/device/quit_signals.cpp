#include "platform/device/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace sweetspot {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> arrived = false;

void OnSignal(int) { arrived = true; }

void HandleWith(void (*handler)(int)) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
  arrived = false;
  HandleWith(OnSignal);
}

QuitSignals::~QuitSignals() { HandleWith(SIG_DFL); }

bool QuitSignals::Arrived() const { return arrived; }

}  // namespace sweetspot
