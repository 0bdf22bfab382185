#include "scriptbridge/windows/ui_load_state.h"

namespace sweetspot {

void UILoadState::DoCallback(UICallback callback, UIArgs args) {
  if (IsLoading) {
    CallbacksWhenFinish.emplace_back(std::move(callback), std::move(args));
  } else {
    callback(*UIWindow, args);
  }
}

// A callback may destroy the window, which leaves the later ones nothing to be called with.
void UILoadState::RunQueuedCallbacks() {
  while (UIWindow && !CallbacksWhenFinish.empty()) {
    const auto [callback, args] = std::move(CallbacksWhenFinish.front());
    CallbacksWhenFinish.pop_front();
    callback(*UIWindow, args);
  }
}

}  // namespace sweetspot
