#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/bytes.h"

namespace sweetspot {

namespace ConvertEndian {

template <std::integral T>
T Convert(T value) {
  auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
  std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

}  // namespace ConvertEndian

// Writes at its end and reads from its start, little-endian. A text goes behind its length in 16
// bits, an array behind its length in 32. Reading past the end throws, as does using it once
// closed.
class ByteBuffer {
  static_assert(std::endian::native == std::endian::little);

 public:
  explicit ByteBuffer(Bytes content = {}) : bytes_(std::move(content)) {}

  template <class T>
  requires std::is_arithmetic_v<T>
  void Write(T number) { Put(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number)); }
  void WriteString(std::string_view text);
  void WriteBytes(ByteView bytes);

  template <class T>
  requires std::is_arithmetic_v<T> T Read() {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::ranges::copy(Take(sizeof(T)), bytes.begin());
    return std::bit_cast<T>(bytes);
  }
  std::string ReadString() { return std::string(AsText(Take(Read<std::uint16_t>()))); }
  Bytes ReadBytes();

  const Bytes& ToBytes() const { return bytes_; }
  // What was written is there at once, so this only fails on a closed buffer.
  void Flush() const { RequireOpen(); }
  void Close() { isClosed_ = true; }

 private:
  void Put(ByteView bytes);
  ByteView Take(std::size_t count);
  void RequireOpen() const;

  Bytes bytes_;
  std::size_t readUpTo_ = 0;
  bool isClosed_ = false;
};

}  // namespace sweetspot
