#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace sweetspot {

// Owns every piece of global state: the clock, the scene, the singletons. `main` makes one and each
// test makes its own; only one exists at a time, and it belongs to the thread that made it.
//
// A service is any class, kept under its type. It may have two public operations:
//   void OnCreate();    runs once it is stored, so what it calls can already reach the service
//   void OnShutdown();  runs, newest service first, while all services are still alive
// After that the services are destroyed, again newest first. A service that another one asked for
// while it was being set up counts as the older of the two.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The service of type T, made on first use. An interface must have been provided.
  template <class T>
  static T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>();
    } else {
      ThrowMissing(typeid(T));
    }
  }

  // The service of type T if it exists. Destructors use this: it never makes anything.
  template <class T>
  static T* Find() {
    const std::size_t slot = SlotOf<T>();
    if (!current_ || slot >= current_->slots_.size()) return nullptr;
    return static_cast<T*>(current_->slots_[slot]);
  }

  // Makes an `Actual` the service of type T. This is how an upper floor fills in an interface.
  template <class T, class Actual = T, class... Args>
  static Actual& Provide(Args&&... args) {
    auto service = std::make_shared<Actual>(std::forward<Args>(args)...);
    Actual& made = *service;
    Entry entry{.slot = SlotOf<T>(), .owner = std::move(service)};
    if constexpr (requires { made.OnShutdown(); }) {
      entry.shutdown = [](void* self) { static_cast<Actual*>(self)->OnShutdown(); };
    }
    Store(std::move(entry), static_cast<T*>(&made));
    if constexpr (requires { made.OnCreate(); }) {
      made.OnCreate();
      MakeNewest(&made);
    }
    return made;
  }

 private:
  struct Entry {
    std::size_t slot;
    std::shared_ptr<void> owner;
    void (*shutdown)(void*) = nullptr;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  static std::size_t NextSlot();
  static void Store(Entry entry, void* service);
  static void MakeNewest(const void* owner);
  [[noreturn]] static void ThrowMissing(const std::type_info& type);

  static inline Runtime* current_ = nullptr;
  std::vector<void*> slots_;
  std::vector<Entry> entries_;
};

}  // namespace sweetspot
