#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "framework/timing/refresh_manager.h"
#include "platform/core/event.h"
#include "services/net/zv_socket.h"

namespace sweetspot {

// Hears messages on the main thread. It must be unregistered before it is destroyed.
class INetHandler {
 public:
  virtual void OnNetMessage(int msgId, ByteView msgBody) = 0;
  virtual std::vector<int> HandleMsgIds() const = 0;

 protected:
  ~INetHandler() = default;
};

// How much that has arrived may wait for the main thread, which takes one message a step, or 11
// when it is behind. A server sends tens between two steps, a few thousand in a burst at most; the
// bytes hold four frames of the longest length that FrameReader takes.
struct InboxBounds {
  std::size_t frames = 16384;
  std::size_t bytes = 64 << 20;
};

// The game's connection to a server: queues what arrives and hands it out step by step. Handlers
// run without the queue's lock, so they may call anything here.
class SocketManager final : public Singleton<SocketManager>,
                            public IRefresh,
                            public ISocketHandler {
 public:
  static constexpr int WARNING_MSG_COUNT = 10;

  void OnShutdown() { Disconnect(); }

  // Drops an earlier connection and whatever is still queued.
  void Connect(std::string host, int port);
  // Does nothing without an earlier Connect; otherwise queues `data`, if given.
  void Disconnect(std::optional<SocketData> data = {});
  // Takes a whole frame; see FrameReader.
  void SendMessage(Bytes data) { socketClient_.SendMessage(std::move(data)); }
  void SetMaxFrameLength(std::int32_t length) { socketClient_.SetMaxFrameLength(length); }
  void SetSendTimeout(std::chrono::milliseconds timeout) { socketClient_.SetSendTimeout(timeout); }
  // A peer whose messages would pass these is cut off with an error, as one that declares an
  // oversized frame is, and its messages that still wait are dropped: the game hears of the cut at
  // its next step. The bytes are those of the bodies.
  void SetInboxBounds(InboxBounds bounds);

  // Without ids, for the handler's own. An id that it already has ends the list with an error.
  void RegistNetMessages(INetHandler& handler, const std::optional<std::vector<int>>& msgIds = {});
  void UnRegistNetMessages(INetHandler& handler, const std::vector<int>& msgIds);

  int MsgCount() const;
  // Handles one item, and WARNING_MSG_COUNT more when more than that many are left behind it.
  void Refresh(float interval) override;
  bool HandleSocket(SocketData socketData) override;

  Event<SocketStatus> socketEvent;

 private:
  std::optional<SocketData> Dequeue();
  void HandleMsg(const std::optional<SocketData>& item);

  mutable std::mutex mutex_;
  std::deque<SocketData> recMsgs_;
  // Of the bodies of everything in recMsgs_.
  std::size_t queuedBytes_ = 0;
  InboxBounds bounds_;
  std::map<int, std::vector<INetHandler*>> netHandlerDict_;
  bool started_ = false;
  ZvSocket socketClient_{*this};
};

}  // namespace sweetspot
