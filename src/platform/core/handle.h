#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace sweetspot {

// The base of everything that others refer to through a Handle.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { EmptyHandles(); }

  // For an object that is destroyed some time before its memory is freed.
  void EmptyHandles() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// Refers to an object that something else owns. It reads as empty once the object is destroyed, and
// using an empty handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : Handle(&object) {}
  Handle(T* object)
      : object_(object), alive_(object ? static_cast<const Tracked*>(object)->alive_ : nullptr) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  // The object, or null.
  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmptyHandle(typeid(T*));
    return object;
  }

  // The same object as a `Derived`; empty when it is none.
  template <class Derived>
  Handle<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace sweetspot
