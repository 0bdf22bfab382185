#pragma once

#include <map>
#include <string>
#include <variant>

namespace sweetspot {

// Small values by key, kept in "preferences.json" of the persistent-data folder; a service. A file
// that cannot be read is logged, and counts as empty.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  Preferences();
  void OnShutdown();

  void Set(const std::string& key, Value value);
  // The fallback stands in for a value that is missing or of another type.
  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  // Also happens when the program ends.
  void Save();

 private:
  std::string path_;
  std::map<std::string, Value> values_;
  bool hasChanged_ = false;
};

}  // namespace sweetspot
