/*
 * Ends ongoing work through one shared Cancellable, be it a plain function wrapped in CancelAction
 * or an object of the caller's. Each holder is emptied before the cancelling starts, so code that
 * runs during a cancel and comes back here finds nothing left to end.
 */
#include "platform/core/subscription.h"

#include <utility>

namespace sweetspot {
namespace {

class CancelAction final : public Cancellable {
 public:
  explicit CancelAction(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

  void Cancel() override {
    // The function is taken out first, so IsActive is already false while it runs and a nested
    // Cancel does nothing.
    if (cancel_) std::exchange(cancel_, nullptr)();
  }
  bool IsActive() const override { return cancel_ != nullptr; }

 private:
  std::function<void()> cancel_;
};

}  // namespace

Subscription::Subscription(std::function<void()> cancel)
    : work_(std::make_shared<CancelAction>(std::move(cancel))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // The new work is in place before the old is cancelled.
  if (const auto replaced = std::exchange(work_, std::move(other.work_))) replaced->Cancel();
  return *this;
}

void Subscription::Dispose() {
  if (const auto work = std::move(work_)) work->Cancel();
}

void Subscription::DisposeTo(Disposables& owner) && { owner.AddDisposable(std::move(*this)); }

void Disposables::AddDisposable(Subscription subscription) {
  // Sweeping only when the vector is full spares most additions the search, and the room won is
  // reused before the vector has to grow.
  if (subscriptions_.size() == subscriptions_.capacity()) {
    std::erase_if(subscriptions_, [](const Subscription& held) { return !held.IsActive(); });
  }
  subscriptions_.push_back(std::move(subscription));
}

void Disposables::DisposeAllDisposables() {
  // What a cancel adds meanwhile goes into the fresh list and stays active.
  for (Subscription& subscription : std::exchange(subscriptions_, {})) subscription.Dispose();
}

}  // namespace sweetspot
