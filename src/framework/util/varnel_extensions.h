#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

namespace sweetspot::VarnelExtensions {

// An empty text is 0; a malformed one throws std::invalid_argument.
int ToInt32(std::string_view text);
std::int64_t ToInt64(std::string_view text);

// What Get gives, or nothing in place of the default.
std::any GetAs(std::span<const std::any> args, int offset, bool isLog, const std::type_info& type);

// The argument at `offset` as a T, converting among bool, int, std::int64_t, float, double and
// std::string. One that is missing or does not convert gives `T{}`, with an error in the log.
template <class T>
T Get(std::span<const std::any> args, int offset, bool isLog = true) {
  const std::any value = GetAs(args, offset, isLog, typeid(T));
  return value.has_value() ? std::any_cast<T>(value) : T{};
}

}  // namespace sweetspot::VarnelExtensions
