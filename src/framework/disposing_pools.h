/*
 * Hands out reusable objects and lists those in use beside the idle ones, so that DisposePoolItems
 * can reach both. Get puts an object on that list and Recover takes it off again, so objects have
 * to come and go through these two. One pool leaves the idle objects to ObjectPool; the other
 * keeps them itself, as handles to widgets it doesn't own.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/object_pool.h"
#include "platform/core/handle.h"

// Pools that can dispose all their objects at once, in use or not.
namespace sweetspot {

// For objects with an operation Dispose.
template <class T>
class ObjectPoolDisposable : private ObjectPool<T> {
  using Pool = ObjectPool<T>;

 public:
  using Pool::CountActive;
  using Pool::CountAll;
  using Pool::CountInactive;

  T& Get() { return *usingItems_.emplace_back(&Pool::Get()); }

  void Recover(T& element) {
    std::erase(usingItems_, &element);
    Pool::Recover(element);
  }

  void DisposePoolItems() {
    for (T* element : Pool::CloneAll()) element->Dispose();
    Pool::Reset();
    // The member is emptied before the first Dispose, so a Dispose that calls Recover doesn't
    // alter the list being walked.
    for (T* element : std::exchange(usingItems_, {})) element->Dispose();
  }

 private:
  std::vector<T*> usingItems_;
};

// For widgets, which a factory makes and the toolkit owns.
template <class T>
class ObjectPoolFUI {
 public:
  explicit ObjectPoolFUI(std::function<T&()> create) : funCreate_(std::move(create)) {}

  T& Get() {
    if (stack_.empty()) {
      stack_.push_back(funCreate_());
      ++countAll_;
    }
    usingItems_.push_back(stack_.back());
    stack_.pop_back();
    return *usingItems_.back();
  }

  void Recover(T& element) {
    std::erase(usingItems_, Handle<T>(element));
    stack_.push_back(element);
  }

  void Reset() { stack_.clear(); }
  // Top of the stack first, the order in which Get would hand them out.
  std::vector<Handle<T>> CloneAll() const { return {stack_.rbegin(), stack_.rend()}; }

  void DisposePoolItems() {
    for (auto* widgets : {&stack_, &usingItems_}) {
      for (const Handle<T>& widget : std::exchange(*widgets, {})) {
        // The toolkit owns the widgets, so one may be gone before its handle.
        if (widget) widget->Dispose();
      }
    }
  }

  int CountAll() const { return countAll_; }
  int CountInactive() const { return static_cast<int>(stack_.size()); }
  int CountActive() const { return CountAll() - CountInactive(); }

 private:
  std::function<T&()> funCreate_;
  std::vector<Handle<T>> stack_;
  std::vector<Handle<T>> usingItems_;
  int countAll_ = 0;
};

}  // namespace sweetspot
