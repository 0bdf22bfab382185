#include "scriptbridge/services/cookie.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/core/runtime.h"

namespace sweetspot::Cookie {
namespace {

struct Entry {
  std::any stored;
  Getter getter;
  Setter setter;
  std::vector<SetListener> listeners;
};

Entry& EntryOf(const std::string& key) { return Runtime::Get<std::map<std::string, Entry>>()[key]; }

}  // namespace

void Define(const std::string& key, Getter getter, Setter setter) {
  Entry& entry = EntryOf(key);
  if (entry.getter) throw std::invalid_argument("Duplicated getter of : " + key);
  if (entry.setter) throw std::invalid_argument("Duplicated setter of : " + key);
  entry.getter = std::move(getter);
  entry.setter = std::move(setter);
}

void DefaultSetter(const std::string& key, const std::any& value) { EntryOf(key).stored = value; }

void Set(const std::string& key, const std::any& value) {
  const Entry& entry = EntryOf(key);
  entry.setter ? entry.setter(key, value) : DefaultSetter(key, value);
  // A copy, since a listener may add or remove listeners.
  for (const SetListener& listener : std::vector(entry.listeners)) (*listener)();
}

std::any Get(const std::string& key) {
  const Entry& entry = EntryOf(key);
  return entry.stored.has_value() && entry.getter ? entry.getter(entry.stored) : entry.stored;
}

std::any Get(const std::string& key, const std::function<std::any()>& ifNullSetDefault) {
  return EntryOf(key).stored.has_value() ? Get(key) : ifNullSetDefault();
}

void AddSetListener(const std::string& key, const SetListener& listener) {
  if (!listener || !*listener) throw std::invalid_argument("CookieSetListener cannot be null!");
  std::vector<SetListener>& listeners = EntryOf(key).listeners;
  if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void RemoveSetListner(const std::string& key, const SetListener& listener) {
  if (std::erase(EntryOf(key).listeners, listener) == 0) {
    throw std::invalid_argument("Not exist listener");
  }
}

}  // namespace sweetspot::Cookie
