#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sweetspot {

// An unbounded stack of objects to use again. It owns every object it has made, in use or not.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}

  // The object recovered last, or a new one.
  T& Get() {
    if (stack_.empty()) stack_.push_back(made_.emplace_back(std::make_unique<T>()).get());
    T& element = *stack_.back();
    stack_.pop_back();
    if (actionOnGet_) actionOnGet_(element);
    return element;
  }

  // Takes back an object of this pool. It must come back only once.
  void Recover(T& element) {
    if (actionOnRelease_) actionOnRelease_(element);
    stack_.push_back(&element);
  }

  // Forgets the recovered objects; they still count as made.
  void Reset() { stack_.clear(); }
  // The recovered objects, top first.
  std::vector<T*> CloneAll() const { return {stack_.rbegin(), stack_.rend()}; }

  int CountAll() const { return static_cast<int>(made_.size()); }
  int CountInactive() const { return static_cast<int>(stack_.size()); }
  int CountActive() const { return CountAll() - CountInactive(); }

 private:
  Action actionOnGet_;
  Action actionOnRelease_;
  std::vector<std::unique_ptr<T>> made_;
  std::vector<T*> stack_;
};

}  // namespace sweetspot
