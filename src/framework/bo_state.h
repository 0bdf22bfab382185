#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>

#include "framework/log.h"
#include "framework/singleton.h"
#include "platform/core/type_name.h"

namespace sweetspot {

class IState {
 public:
  virtual ~IState() = default;

  virtual void Enter(const std::any& param) = 0;
  virtual void Exit() = 0;
};

// A state machine. A subclass fills `states_`.
template <class TType, class TState = IState>
class BOState {
 public:
  // Exits the current state, also when it is the one asked for, and enters the new one. A state is
  // already current in its Enter, so it may switch again from there. An unknown key throws.
  void SwitchState(TType key, const std::any& param = {}) {
    TState& next = Leave(key);
    next.Enter(param);
    LogEntry(next);
  }

  // Null before the first switch.
  TState* StateCurrent() const { return stateCurrent_; }
  bool IsIn(TType key) const {
    const auto found = states_.find(key);
    return found != states_.end() && found->second.get() == stateCurrent_;
  }

 protected:
  // Exits the current state and makes the one of `key` current, without entering it.
  TState& Leave(TType key) {
    if (TState* old = stateCurrent_) {
      old->Exit();
      LogW::Info("------- {0} ---------- Exit", TypeName(typeid(*old)));
    }
    const auto found = states_.find(key);
    if (found == states_.end()) {
      throw std::out_of_range(
          fmt::format("No state for {0} {1}", TypeName(typeid(TType)), static_cast<int>(key)));
    }
    return *(stateCurrent_ = found->second.get());
  }

  static void LogEntry(const TState& state) {
    LogW::Info("------- {0} ---------- Enter", TypeName(typeid(state)));
  }

  std::map<TType, std::unique_ptr<TState>> states_;

 private:
  TState* stateCurrent_ = nullptr;
};

template <class T, class TType, class TState = IState>
class SingletonBOState : public Singleton<T>, public BOState<TType, TState> {};

}  // namespace sweetspot
