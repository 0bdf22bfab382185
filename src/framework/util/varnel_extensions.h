#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>

#include "platform/io/table_file.h"

namespace sweetspot::VarnelExtensions {

// An empty text is 0; a malformed one throws std::invalid_argument. The user's locale plays no
// part.
inline int ToInt32(std::string_view text) { return TableCell::Int(text); }
std::int64_t ToInt64(std::string_view text);

// What Get gives, or nothing in place of the default.
std::any GetAs(std::span<const std::any> args, int offset, bool isLog, const std::type_info& type);

// The argument at `offset` as a T, converting among bool, int, std::int64_t, float, double and
// std::string. A text converts only as a whole ("2.5" is no int, "1" no bool), a number to an
// integer by rounding half to even. An offset past the end gives `T{}`, with an error in the log
// when `isLog` is set; so does a none entry, silently. One that does not convert gives `T{}` with
// an error, unless it is an empty text.
template <class T>
T Get(std::span<const std::any> args, int offset, bool isLog = true) {
  const std::any value = GetAs(args, offset, isLog, typeid(T));
  return value.has_value() ? std::any_cast<T>(value) : T{};
}

}  // namespace sweetspot::VarnelExtensions
