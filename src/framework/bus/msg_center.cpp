/*
 * Delivers messages to the handlers registered under an id, the newest first, and fetches answers
 * to requests from the newest one. Handlers may add, remove or send while they are being called,
 * so each delivery walks a snapshot of the records. A removed record leaves its id's list at once
 * but is only flagged for running snapshots, and returns to the pool when no snapshot is left.
 */
#include "framework/bus/msg_center.h"

#include <algorithm>
#include <stdexcept>

#include "framework/log.h"
#include "platform/core/text.h"
#include "platform/core/type_name.h"

namespace sweetspot {
namespace {

// Room reserved up front, not a limit.
constexpr std::size_t kExpectedIds = 500;

}  // namespace

void MsgArg::ThrowWrongType(MsgId id, const std::type_info& wanted) const {
  throw std::invalid_argument(fmt::format("Message {0} carries {1}, but its handler takes {2}", id,
                                          TypeName(*type_), TypeName(wanted)));
}

// A snapshot of one id's records, for as long as its handlers are being called.
class MsgCenter::Dispatch {
 public:
  // Nested deliveries share one vector as a stack. If a handler from a snapshot of three records
  // sends a message with two handlers, the inner range is 3 to 5, and its end cuts the vector back
  // to 3.
  Dispatch(MsgCenter& bus, const std::vector<MsgObserver*>& observers)
      : bus_(bus), begin_(bus.snapshots_.size()), next_(begin_ + observers.size()) {
    // For the handful that an id has, this is quicker than a range insert.
    for (MsgObserver* observer : observers) bus.snapshots_.push_back(observer);
  }
  ~Dispatch() {
    // Comes first, because RecoverRemoved does nothing while snapshots remain.
    bus_.snapshots_.resize(begin_);
    if (!bus_.removed_.empty()) bus_.RecoverRemoved();
  }

  // The next older handler that is still registered, or null.
  const MsgHandler* Next() {
    while (next_ > begin_) {
      // Looked up by index each time, as a nested delivery may have made the vector reallocate.
      const MsgObserver& observer = *bus_.snapshots_[--next_];
      if (!observer.removed) return &observer.handler;
    }
    return nullptr;
  }

 private:
  MsgCenter& bus_;
  std::size_t begin_;
  std::size_t next_;
};

MsgCenter::MsgCenter() : poolMsgObserver_({}, [](MsgObserver& observer) { observer = {}; }) {
  dictObserver_.reserve(kExpectedIds);
}

void MsgCenter::R(MsgId id, const void* target) {
  // Does nothing when no bus is found, so callers need no check of their own.
  if (MsgCenter* bus = Runtime::Find<MsgCenter>()) bus->Remove(id, target);
}

Stream<> MsgCenter::AAsNoParamObervable(MsgId id, const void* target) {
  return Registering<Unit>(id, target, [](const Observer<>& out) { return [out] { out.Next(); }; });
}

Stream<> MsgCenter::AAsNoParamObervableOnce(MsgId id, const void* target) {
  return AAsNoParamObervable(id, target).Take(1);
}

Stream<> MsgCenter::AGAsNoParamObervable(MsgId id, const void* target) {
  return AAsNoParamObervable(id, target);
}

Subscription MsgCenter::MsgDisposable(MsgId id, const void* target) {
  // Copies the id, since a MsgId is only a view and its text may be gone when the subscription
  // ends.
  return Subscription([id = std::string(id), target] { R(id, target); });
}

void MsgCenter::DoAdd(MsgId id, const void* target, MsgHandler handler) {
  std::vector<MsgObserver*>& observers = dictObserver_[std::string(id)];
  const auto isSame = [&](const MsgObserver* other) { return other->handler.Is(handler.Id()); };
  if (std::ranges::any_of(observers, isSame)) {
    LogW::Error("Re!!add Add Observer id:{0}", id);
    return;
  }
  MsgObserver& observer = poolMsgObserver_.Get();
  observer = {.handler = std::move(handler), .target = target};
  observers.push_back(&observer);
}

void MsgCenter::Notify(MsgId id, MsgArgs args) {
  const auto found = dictObserver_.find(id);
  if (found == dictObserver_.end()) return;
  // From here on the map entry is not used again; a handler may erase it.
  Dispatch dispatch(*this, found->second);
  while (const MsgHandler* handler = dispatch.Next()) {
    // A handler with another parameter count ends the delivery, so the older ones are not called
    // either.
    if (handler->ParameterCount() != args.size()) {
      LogW::Error("MSG handler params Error:{0}", id);
      return;
    }
    handler->Invoke(id, args, nullptr);
  }
}

std::any MsgCenter::Getify(MsgId id, MsgArgs args) {
  std::any answer;
  const auto found = dictObserver_.find(id);
  if (found == dictObserver_.end()) return answer;
  Dispatch dispatch(*this, found->second);
  // Never null, because RemoveIf erases an id whose list runs empty, so an id that is found has at
  // least one record.
  const MsgHandler& newest = *dispatch.Next();
  if (newest.ParameterCount() == args.size()) {
    newest.Invoke(id, args, &answer);
  } else {
    // Every request carries an argument list, if an empty one, so its id is always in capitals.
    LogW::Error("MSG handler params Error:{0}", ToUpper(id));
  }
  return answer;
}

void MsgCenter::Remove(MsgId id) {
  RemoveIf(id, [](const MsgObserver&) { return true; });
}

void MsgCenter::Remove(MsgId id, const void* target) {
  RemoveIf(id, [&](const MsgObserver& observer) { return observer.target == target; });
}

void MsgCenter::Remove(MsgId id, const void* target, const MethodId& method) {
  RemoveIf(id, [&](const MsgObserver& observer) {
    return observer.target == target && observer.handler.Is(method);
  });
}

void MsgCenter::RemoveIf(MsgId id, const std::function<bool(const MsgObserver&)>& matches) {
  const auto found = dictObserver_.find(id);
  if (found == dictObserver_.end()) return;
  for (MsgObserver* observer : found->second) {
    // Running snapshots still point to this record; the flag is what makes Next skip it.
    observer->removed = matches(*observer);
    if (observer->removed) removed_.push_back(observer);
  }
  std::erase_if(found->second, [](const MsgObserver* observer) { return observer->removed; });
  if (found->second.empty()) dictObserver_.erase(found);
  // Stays last: a dying handler may call the bus and change the map, which would invalidate
  // `found`.
  RecoverRemoved();
}

void MsgCenter::RecoverRemoved() {
  // Both conditions are tested anew in each round, since the end of a handler can itself remove or
  // send.
  while (snapshots_.empty() && !removed_.empty()) {
    MsgObserver& observer = *removed_.back();
    removed_.pop_back();
    // Dies after the record is back, since what a handler has captured may call the bus as it goes.
    const MsgHandler handler = std::move(observer.handler);
    poolMsgObserver_.Recover(observer);
  }
}

void MsgCenter::ThrowWrongAnswer(MsgId id, const std::type_info& given,
                                 const std::type_info& wanted) {
  throw std::invalid_argument(fmt::format("Request {0} is answered with {1}, but {2} is wanted", id,
                                          TypeName(given), TypeName(wanted)));
}

}  // namespace sweetspot
