#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

// Values that scripts keep by key, for as long as the program runs.
namespace sweetspot::Cookie {

using Getter = std::function<std::any(const std::any& stored)>;
using Setter = std::function<void(const std::string& key, const std::any& value)>;
// Shared, so that one listener can be told from another.
using SetListener = std::shared_ptr<std::function<void()>>;

// Either may be left out. Throws when the key has a getter or a setter already.
void Define(const std::string& key, Getter getter, Setter setter);
// Stores the value as it is. A setter of one's own ends in this.
void DefaultSetter(const std::string& key, const std::any& value);

// Through the key's setter; then its listeners hear, oldest first.
void Set(const std::string& key, const std::any& value);
// Through the key's getter, unless nothing is stored.
std::any Get(const std::string& key);
// The callback's result stands in for nothing, and is not stored.
std::any Get(const std::string& key, const std::function<std::any()>& ifNullSetDefault);

// Adding one twice is harmless; removing one that is not there throws.
void AddSetListener(const std::string& key, const SetListener& listener);
void RemoveSetListner(const std::string& key, const SetListener& listener);

}  // namespace sweetspot::Cookie
