#include <algorithm>
#include <stdexcept>

#include "entry.h"
#include "services/net/frame_reader.h"

namespace sweetspot {
namespace {

// The messages up to the first impossible length.
std::vector<SocketData> ReadInPiecesOf(std::size_t size, ByteView stream) {
  FrameReader reader;
  std::vector<SocketData> messages;
  try {
    for (std::size_t at = 0; at < stream.size(); at += size) {
      reader.Append(stream.subspan(at, std::min(size, stream.size() - at)));
      while (const auto message = reader.Next()) messages.push_back(*message);
    }
  } catch (const std::runtime_error&) {
  }
  return messages;
}

}  // namespace

// How the bytes arrive makes no difference to the messages.
void Fuzz(ByteView input) {
  const std::vector<SocketData> whole = ReadInPiecesOf(input.size(), input);
  for (const std::size_t size : {1, 7}) Require(ReadInPiecesOf(size, input) == whole);
}

}  // namespace sweetspot
