#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sweetspot {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The integer of the first bytes of `bytes`, the most significant first. They must be there.
template <class Integer>
Integer BigEndian(ByteView bytes) {
  static_assert(sizeof(Integer) <= sizeof(std::uint32_t));
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes.first(sizeof(Integer))) value = value << 8 | byte;
  return static_cast<Integer>(value);
}

}  // namespace sweetspot
