#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "scriptbridge/script_table.h"

namespace sweetspot::Tolvane {

// Sets of callbacks by the name of an event. It only keeps them, and never calls one.
class Event {
 public:
  // Shared, so that one callback can be told from another.
  using Callback = std::shared_ptr<std::function<void(const ScriptArgs&)>>;

  // These tell whether the set has changed.
  bool Add(const std::string& eventName, const Callback& callback) {
    return callbacks_[eventName].insert(callback).second;
  }
  bool Remove(const std::string& eventName, const Callback& callback) {
    return callbacks_[eventName].erase(callback) > 0;
  }
  void RemoveAll(const std::string& eventName) { callbacks_[eventName].clear(); }

 private:
  std::map<std::string, std::set<Callback>> callbacks_;
};

}  // namespace sweetspot::Tolvane
