#pragma once

#include "platform/core/runtime.h"
#include "platform/core/subscription.h"

namespace sweetspot {

// A manager that is made on the first call of Inst and lives as long as the Runtime. If T has a
// public OnCreate, that runs once, and Inst already gives the new instance while it does.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Inst() { return Runtime::Get<T>(); }
  // `T::Inst().PreInit()` makes the singleton at a chosen moment of start-up.
  void PreInit() {}

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

// A singleton that holds data for others. It is whole before anyone can reach it: T loads in its
// constructor, which must not call its own Inst.
template <class T>
using SingletonProxy = Singleton<T>;

// A manager whose subscriptions are built by Reset and end with Clear.
class ISingletonRx {
 public:
  virtual void Reset() = 0;
  virtual void Clear() = 0;

 protected:
  ~ISingletonRx() = default;
};

template <class T>
class SingletonRx : public Singleton<T>, public ISingletonRx, public Disposables {
 public:
  virtual ~SingletonRx() = default;

  void Reset() override {}
  void Clear() override { DisposeAllDisposables(); }
};

}  // namespace sweetspot
