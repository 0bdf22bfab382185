#pragma once

#include <string>

#include "framework/singleton.h"
#include "services/net/socket_data.h"

namespace sweetspot {

struct VOServerInfo {
  std::string ip;
  int port = 0;
};

// Has the SocketManager polled in every step, and disconnects it when the game stops.
class GatewayManager : public Singleton<GatewayManager> {
 public:
  void OnCreate();

  void TryConnectServer(const VOServerInfo& serverInfo);
  // The last status that the main thread has handled; Closed before the first.
  SocketStatus Status() const { return status_; }

 private:
  SocketStatus status_ = SocketStatus::Closed;
  Subscription listening_;
};

}  // namespace sweetspot
