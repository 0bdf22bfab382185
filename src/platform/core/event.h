#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"

namespace sweetspot {

// Calls its listeners in the order they came. A listener may add and remove listeners, or destroy
// the event: one that is removed is not called any more, one that is added hears the next raising.
template <class... Args>
class Event {
 public:
  Subscription Listen(std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsActive(); });
    listeners_.push_back(std::make_shared<Listener>(std::move(callback)));
    return Subscription(listeners_.back());
  }

  void Raise(Args... args) const {
    for (const auto snapshot = listeners_; const auto& listener : snapshot) {
      if (const auto callback = listener->callback) (*callback)(args...);
    }
  }

 private:
  using Callback = std::function<void(Args...)>;

  struct Listener final : Cancellable {
    explicit Listener(Callback function)
        : callback(std::make_shared<Callback>(std::move(function))) {}
    void Cancel() override { callback.reset(); }
    bool IsActive() const override { return callback != nullptr; }

    std::shared_ptr<const Callback> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace sweetspot
