#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "services/net/socket_data.h"

namespace sweetspot {

// Cuts the bytes of one connection into messages. A frame is a 32-bit length of what follows, a
// 16-bit id and the body; both numbers are signed and big-endian.
class FrameReader {
 public:
  static constexpr std::size_t MESSAGE_HEADER_SIZE = 6;
  static constexpr std::int32_t kDefaultMaxLength = 16 << 20;

  explicit FrameReader(std::int32_t maxLength = kDefaultMaxLength) : maxLength_(maxLength) {}

  void Append(ByteView received);
  // None until the next frame is whole. Throws when it declares an impossible or excessive length.
  std::optional<SocketData> Next();

 private:
  std::int32_t maxLength_;
  Bytes buffer_;
  std::size_t consumed_ = 0;
  std::uint32_t msgIndex_ = 0;
};

}  // namespace sweetspot
