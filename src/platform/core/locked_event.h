#pragma once

#include <mutex>

#include "platform/core/event.h"

namespace sweetspot {

// An Event that any thread may raise. A listener runs on the raising thread, one raising at a time,
// and never after its subscription has ended. The event must outlive its subscriptions.
template <class... Args>
class LockedEvent {
 public:
  Subscription Listen(std::function<void(Args...)> callback) {
    const std::scoped_lock lock(mutex_);
    auto listening = std::make_shared<Subscription>(event_.Listen(std::move(callback)));
    return Subscription([this, listening] {
      const std::scoped_lock endLock(mutex_);
      listening->Dispose();
    });
  }

  void Raise(Args... args) {
    const std::scoped_lock lock(mutex_);
    event_.Raise(args...);
  }

 private:
  std::recursive_mutex mutex_;
  Event<Args...> event_;
};

}  // namespace sweetspot
