#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sweetspot {

class Disposables;

// Something that goes on until it is cancelled. Cancelling twice is harmless.
class Cancellable {
 public:
  virtual ~Cancellable() = default;
  virtual void Cancel() = 0;
  virtual bool IsActive() const = 0;
};

// Keeps a listener, a stream or a hook going. It ends with this value, so store it or hand it to an
// owner with DisposeTo.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Cancellable> work) : work_(std::move(work)) {}
  explicit Subscription(std::function<void()> cancel);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Dispose(); }

  void Dispose();
  void DisposeTo(Disposables& owner) &&;
  // False once it is disposed or has run to its end.
  bool IsActive() const { return work_ && work_->IsActive(); }

 private:
  std::shared_ptr<Cancellable> work_;
};

// Owns subscriptions, as a member or as a base class. Those that have run to their end are dropped
// as new ones come, so a long-lived owner does not grow.
class Disposables {
 public:
  void AddDisposable(Subscription subscription);
  // Disposes them in the order they were added. The list can be used again.
  void DisposeAllDisposables();

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace sweetspot
