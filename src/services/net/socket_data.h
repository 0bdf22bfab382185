#pragma once

#include <cstdint>

#include "platform/core/bytes.h"

namespace sweetspot {

enum class SocketStatus { Connected = 1, Disconnect, Connecting, ConnectError, Closed };

// What a connection reports: a message, whose status is Connecting, or a bare change of status.
struct SocketData {
  int msgId = 0;
  // The message's number since the connection began, from 0.
  std::uint32_t msgIndex = 0;
  Bytes data;
  SocketStatus status = SocketStatus::Connecting;

  bool operator==(const SocketData&) const = default;
};

class ISocketHandler {
 public:
  // Called on the connection's thread as well as the main one. False when a message finds no room;
  // the connection then ends. A bare change of status always finds room.
  virtual bool HandleSocket(SocketData socketData) = 0;

 protected:
  ~ISocketHandler() = default;
};

}  // namespace sweetspot
