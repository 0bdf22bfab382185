/*
 * Keeps received bytes in one buffer and moves an offset past each frame it cuts, leaving the
 * removal of used bytes to the next Append.
 */
#include "services/net/frame_reader.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace sweetspot {

void FrameReader::Append(ByteView received) {
  buffer_.erase(buffer_.begin(), buffer_.begin() + std::exchange(consumed_, 0));
  buffer_.insert(buffer_.end(), received.begin(), received.end());
}

std::optional<SocketData> FrameReader::Next() {
  constexpr std::int32_t kIdSize = sizeof(std::int16_t);
  const ByteView rest = ByteView(buffer_).subspan(consumed_);
  if (rest.size() < MESSAGE_HEADER_SIZE) return std::nullopt;

  const auto length = BigEndian<std::int32_t>(rest);
  // The length counts the id, so 2 is the least: a body of 5 bytes declares 7 and makes a frame of
  // 11. A negative length must stop here, as the unsigned sum below would make it huge.
  if (length < kIdSize || length > maxLength_) {
    throw std::runtime_error(fmt::format("a frame declares the length {}", length));
  }
  const std::size_t frameSize = sizeof(length) + length;
  if (rest.size() < frameSize) return std::nullopt;

  consumed_ += frameSize;
  return SocketData{.msgId = BigEndian<std::int16_t>(rest.subspan(sizeof(length))),
                    .msgIndex = msgIndex_++,
                    .data = Bytes(rest.begin() + MESSAGE_HEADER_SIZE, rest.begin() + frameSize)};
}

}  // namespace sweetspot
