#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sweetspot {

class Widget;

// The base of a record whose properties are shown by widgets, or told to callbacks, by name.
class VOBinder {
 public:
  // Gets the value as a text.
  using Action = std::function<void(const std::string& value)>;

  VOBinder(const VOBinder&) = delete;
  VOBinder& operator=(const VOBinder&) = delete;

  // The value is a label's text, a button's title, a progress bar's value, or the URL of a picture
  // or a picture loader. A property that the record lacks is a warning.
  void Bind(const std::string& prop, Widget& widget);
  void BindAction(const std::string& prop, Action action);
  void Unbind(const std::string& prop);
  void UnbindAll();
  // Hands every property's value to all that is bound to it.
  void Refresh() const;

 protected:
  VOBinder() = default;
  ~VOBinder() = default;

  // Makes a member of the record a property.
  template <class T>
  void Expose(const std::string& prop, const T& member) {
    properties_[prop].read = [&member] { return fmt::format("{0}", member); };
  }

 private:
  struct BoundProperty {
    std::function<std::string()> read;
    std::vector<Action> actions;
  };

  std::map<std::string, BoundProperty> properties_;
};

}  // namespace sweetspot
