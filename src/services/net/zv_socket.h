#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/net/frame_reader.h"
#include "services/net/socket_data.h"

namespace sweetspot {

struct SocketInfo {
  std::string host;
  int port = 0;
};

// A TCP client, used from the main thread. Each connection works on a thread of its own, and every
// network failure reaches the handler as a status, never the caller as an exception.
class ZvSocket {
 public:
  static constexpr std::size_t MAX_READ = 8192;
  static constexpr std::chrono::milliseconds TIMEOUT_CONNECT{4000};
  // How long the peer may refuse further bytes by default. One that merely says nothing is never
  // dropped.
  static constexpr std::chrono::milliseconds kSendTimeout{1000};

  explicit ZvSocket(ISocketHandler& handler);
  ~ZvSocket();

  // Returns at once. An earlier connection is closed without a report.
  void Connect(SocketInfo server);
  // Reports `data`, if given. The connection reports nothing after this. Frames sent before are
  // written as far as the system takes them at once; the rest is dropped.
  void Close(std::optional<SocketData> data = {});
  // Takes a whole frame. Does nothing once a failure has been reported.
  void SendMessage(Bytes frame);

  // The longest length that a frame may declare, from the next connection on.
  void SetMaxFrameLength(std::int32_t length) { maxFrameLength_ = length; }
  // How long the peer may refuse further bytes, from the next connection on.
  void SetSendTimeout(std::chrono::milliseconds timeout) { sendTimeout_ = timeout; }

  static void PrintPackage(ByteView bytes);

 private:
  class Connection;

  void Report(SocketData data);

  ISocketHandler& handler_;
  std::atomic<SocketStatus> status_ = SocketStatus::Closed;
  std::int32_t maxFrameLength_ = FrameReader::kDefaultMaxLength;
  std::chrono::milliseconds sendTimeout_ = kSendTimeout;
  std::unique_ptr<Connection> connection_;
};

}  // namespace sweetspot
