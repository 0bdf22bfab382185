/*
 * Passes items from the connection's thread to the main one through a queue guarded by a mutex.
 * HandleSocket puts them in; Refresh takes them out and hands a status to the event, or a message
 * to the handlers registered for its id. The handler map and started_ have no lock, so they belong
 * to the main thread.
 */
#include "services/net/socket_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/log.h"
#include "platform/core/type_name.h"

namespace sweetspot {
namespace {

const char* NameOf(SocketStatus status) {
  constexpr std::array kNames{"Connected", "Disconnect", "Connecting", "ConnectError", "Closed"};
  // The enum starts at 1, so Connected takes entry 0 and Closed, which is 5, takes entry 4.
  return kNames.at(static_cast<std::size_t>(status) - 1);
}

bool Holds(const std::vector<INetHandler*>& handlers, const INetHandler* handler) {
  return std::ranges::find(handlers, handler) != handlers.end();
}

}  // namespace

void SocketManager::Connect(std::string host, int port) {
  LogW::Info("start socket connect:{0} port:{1}", host, port);
  // Closing waits for the old connection's thread to end, so it must come before the clearing:
  // otherwise a late message of the old server could be left in the queue for the new one.
  Disconnect();
  {
    const std::scoped_lock lock(mutex_);
    recMsgs_.clear();
    queuedBytes_ = 0;
  }
  socketClient_.Connect({std::move(host), port});
  started_ = true;
}

void SocketManager::Disconnect(std::optional<SocketData> data) {
  if (std::exchange(started_, false)) socketClient_.Close(std::move(data));
}

void SocketManager::RegistNetMessages(INetHandler& handler,
                                      const std::optional<std::vector<int>>& msgIds) {
  for (const int id : msgIds ? *msgIds : handler.HandleMsgIds()) {
    std::vector<INetHandler*>& handlers = netHandlerDict_[id];
    if (Holds(handlers, &handler)) {
      LogW::Error("net handlers already has the luaPlug:{0}", TypeName(typeid(handler)));
      // Ids before the duplicate stay registered and those after it are skipped: given 1, 2 and 3
      // with 2 already held, only 1 is added.
      return;
    }
    handlers.push_back(&handler);
  }
}

void SocketManager::UnRegistNetMessages(INetHandler& handler, const std::vector<int>& msgIds) {
  for (const int id : msgIds) {
    const auto found = netHandlerDict_.find(id);
    if (found != netHandlerDict_.end()) std::erase(found->second, &handler);
  }
}

int SocketManager::MsgCount() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(recMsgs_.size());
}

void SocketManager::Refresh(float /*interval*/) {
  const std::optional<SocketData> first = Dequeue();
  if (!first) return;
  // Counted after the first item is out: 11 waiting leave 10 and one is handled, while 12 leave 11
  // and 11 are handled.
  const int left = MsgCount();
  const bool behind = left > WARNING_MSG_COUNT;
  if (behind) LogW::Warning("*********trigger warning msg process!********:{0}", left);
  HandleMsg(first);
  for (int i = 0; behind && i < WARNING_MSG_COUNT; ++i) HandleMsg(Dequeue());
}

void SocketManager::SetInboxBounds(InboxBounds bounds) {
  const std::scoped_lock lock(mutex_);
  bounds_ = bounds;
}

bool SocketManager::HandleSocket(SocketData socketData) {
  std::unique_lock lock(mutex_);
  const std::size_t size = socketData.data.size();
  // The byte test subtracts instead of adding so that it cannot wrap, and the min leaves no room,
  // not a huge one, when the bound was lowered below what waits. With 100 allowed and 90 queued, a
  // body of 10 fits and one of 11 does not.
  if (socketData.status == SocketStatus::Connecting &&
      (recMsgs_.size() >= bounds_.frames ||
       size > bounds_.bytes - std::min(queuedBytes_, bounds_.bytes))) {
    // Every message that waits came from the peer being cut off, as Connect empties the queue.
    // Dropping them lets the game hear of the cut at its next step instead of dispatching the
    // flood first; a status still waiting keeps its place.
    std::size_t bytes = 0;
    const std::size_t frames = std::erase_if(recMsgs_, [&bytes](const SocketData& item) {
      if (item.status != SocketStatus::Connecting) return false;
      bytes += item.data.size();
      return true;
    });
    queuedBytes_ -= bytes;
    lock.unlock();
    LogW::Error("network socket inbox full: dropped {0} waiting messages of {1} bytes", frames,
                bytes);
    return false;
  }
  queuedBytes_ += size;
  recMsgs_.push_back(std::move(socketData));
  return true;
}

std::optional<SocketData> SocketManager::Dequeue() {
  const std::scoped_lock lock(mutex_);
  if (recMsgs_.empty()) return std::nullopt;
  SocketData item = std::move(recMsgs_.front());
  recMsgs_.pop_front();
  queuedBytes_ -= item.data.size();
  return item;
}

void SocketManager::HandleMsg(const std::optional<SocketData>& item) {
  if (!item) return;
  if (item->status != SocketStatus::Connecting) {
    LogW::Warning("SocketEvent:{0}", NameOf(item->status));
    socketEvent.Raise(item->status);
    return;
  }
  const auto found = netHandlerDict_.find(item->msgId);
  if (found == netHandlerDict_.end()) {
    LogW::Warning("unknown net message id:{0} data len:{1} index:{2}", item->msgId,
                  item->data.size(), item->msgIndex);
    return;
  }
  // A handler may register and unregister others; one that has left is not called.
  for (const auto snapshot = found->second; INetHandler * handler : snapshot) {
    // The loop walks a copy, so changes to the live list cannot upset it; the map entry itself
    // stays valid because none is ever erased.
    if (Holds(found->second, handler)) handler->OnNetMessage(item->msgId, item->data);
  }
}

}  // namespace sweetspot
