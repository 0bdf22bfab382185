/*
 * Joins the socket to the game's loop and mirrors its status, which changes only when Refresh
 * raises a queued one and so can lag behind the connection itself.
 */
#include "services/net/gateway_manager.h"

#include "framework/bus/msg_center.h"
#include "services/net/socket_manager.h"

namespace sweetspot {

void GatewayManager::OnCreate() {
  SocketManager& socket = SocketManager::Inst();
  RefreshManager::Inst().Add(socket);
  listening_ = socket.socketEvent.Listen([this](SocketStatus status) { status_ = status; });
  MsgCenter::A(TypeMsgIds::GAME_STOP, this, [&socket] { socket.Disconnect(); });
}

void GatewayManager::TryConnectServer(const VOServerInfo& serverInfo) {
  SocketManager::Inst().Connect(serverInfo.ip, serverInfo.port);
}

}  // namespace sweetspot
