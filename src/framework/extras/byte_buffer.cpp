/*
 * Appends to and consumes one array of bytes; Put and Take do the moving, and both refuse a closed
 * buffer.
 */
#include "framework/extras/byte_buffer.h"

#include <stdexcept>
#include <utility>

namespace sweetspot {

void ByteBuffer::WriteString(std::string_view text) {
  // The length must fit in 16 bits, at most 65535; the check comes first, so a refused text leaves
  // nothing behind.
  if (!std::in_range<std::uint16_t>(text.size())) throw std::length_error("The text is too long");
  Write(static_cast<std::uint16_t>(text.size()));
  Put(AsBytes(text));
}

void ByteBuffer::WriteBytes(ByteView bytes) {
  Write(static_cast<std::uint32_t>(bytes.size()));
  Put(bytes);
}

Bytes ByteBuffer::ReadBytes() {
  const ByteView bytes = Take(Read<std::uint32_t>());
  return {bytes.begin(), bytes.end()};
}

void ByteBuffer::Put(ByteView bytes) {
  RequireOpen();
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

ByteView ByteBuffer::Take(std::size_t count) {
  RequireOpen();
  // Comparing with what is left avoids a sum that could overflow. On failure the read position
  // stays put.
  if (count > bytes_.size() - readUpTo_) throw std::out_of_range("The buffer has ended");
  return ByteView(bytes_).subspan(std::exchange(readUpTo_, readUpTo_ + count), count);
}

void ByteBuffer::RequireOpen() const {
  if (isClosed_) throw std::logic_error("The buffer is closed");
}

}  // namespace sweetspot
