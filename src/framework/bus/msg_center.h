#pragma once

#include <any>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/bus/msg_handler.h"
#include "framework/bus/type_msg_ids.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "platform/stream/stream.h"

namespace sweetspot {

// The message bus. Handlers run at once, on the sender's stack, and their exceptions reach the
// sender. They may register, remove and send: one added during a dispatch waits for the next, one
// removed during it is not called any more.
//
//   MsgCenter::A(TypeMsgIds::SCREEN_WIN, this, &ScreenManager::OnWin);
//   MsgCenter::N(TypeMsgIds::SCREEN_WIN, nextLevel);
class MsgCenter : public Singleton<MsgCenter> {
 public:
  MsgCenter();

  // Adds a handler under its owner: a lambda or a member function of the owner.
  template <class Owner, class Handler>
  static void A(MsgId id, Owner* target, Handler handler) {
    Inst().DoAdd(id, target, MsgHandler(target, std::move(handler)));
  }

  // Adds a handler whose result answers requests.
  template <class Owner, class Handler>
  static void AG(MsgId id, Owner* target, Handler handler) {
    A(id, target, std::move(handler));
  }

  // Notifies every handler of the id, newest first. A handler with another number of parameters
  // ends the dispatch with an error in the log.
  template <class... Args>
  static void N(MsgId id, const Args&... args) {
    Inst().Notify(id, std::array<MsgArg, sizeof...(Args)>{MsgArg(args)...});
  }

  // Notifies the id with itself as the argument.
  static void NN(MsgId id) { N(id, id); }

  // Asks the newest handler alone. Without a handler or a result the answer is `T{}`.
  template <class T, class... Args>
  static T G(MsgId id, const Args&... args) {
    std::any answer = Inst().Getify(id, std::array<MsgArg, sizeof...(Args)>{MsgArg(args)...});
    if (!answer.has_value()) return T{};
    if (T* value = std::any_cast<T>(&answer)) return std::move(*value);
    ThrowWrongAnswer(id, answer.type(), typeid(T));
  }

  // Removes all the owner's handlers of the id, or one member function.
  static void R(MsgId id, const void* target);
  template <class Owner, class Member>
  static void R(MsgId id, Owner* target, Member member) {
    Inst().Remove(id, target, MethodId::Of(target, member));
  }

  // Messages as streams. Each subscription registers a handler under the owner; ending it removes
  // all the owner's handlers of that id.
  template <class T>
  static Stream<T> AAsObservable(MsgId id, const void* target) {
    return Registering<T>(id, target, [](const Observer<T>& out) {
      return [out](const T& value) { out.Next(value); };
    });
  }
  template <class T>
  static Stream<T> AAsObservableOnce(MsgId id, const void* target) {
    return AAsObservable<T>(id, target).Take(1);
  }
  static Stream<> AAsNoParamObervable(MsgId id, const void* target);
  static Stream<> AAsNoParamObervableOnce(MsgId id, const void* target);

  // Requests as streams: each yields, and is then answered with nothing or by `answer`.
  static Stream<> AGAsNoParamObervable(MsgId id, const void* target);
  template <class... Params, class Answer>
  static Stream<> AGAsObervable(MsgId id, const void* target, Answer answer) {
    return Registering<Unit>(id, target, [answer](const Observer<>& out) {
      return [out, answer](const Params&... args) {
        out.Next();
        return answer(args...);
      };
    });
  }

  // Asks for a stream, now. Without an answer it is one that completes at once.
  template <class T = Unit, class... Args>
  static Stream<T> GAsObservable(MsgId id, const Args&... args) {
    return G<Stream<T>>(id, args...);
  }

  // Notifies now, and returns a stream of one default value.
  template <class T = Unit, class... Args>
  static Stream<T> NAsObservable(MsgId id, const Args&... args) {
    N(id, args...);
    return Streams::Just(T{});
  }

  void DoAdd(MsgId id, const void* target, MsgHandler handler);
  void Notify(MsgId id, MsgArgs args);
  std::any Getify(MsgId id, MsgArgs args);
  void Remove(MsgId id);
  void Remove(MsgId id, const void* target);
  void Remove(MsgId id, const void* target, const MethodId& method);

 private:
  struct MsgObserver {
    MsgHandler handler;
    const void* target = nullptr;
    bool removed = false;
  };

  struct IdHash {
    using is_transparent = void;
    // Not noexcept, so that the map keeps each key's hash and does not work it out again.
    std::size_t operator()(MsgId id) const { return std::hash<MsgId>()(id); }
  };

  class Dispatch;

  template <class T, class MakeHandler>
  static Stream<T> Registering(MsgId id, const void* target, MakeHandler makeHandler) {
    return Stream<T>::Create([id = std::string(id), target, makeHandler](const Observer<T>& out) {
      A(id, target, makeHandler(out));
      return MsgDisposable(id, target);
    });
  }

  static Subscription MsgDisposable(MsgId id, const void* target);
  [[noreturn]] static void ThrowWrongAnswer(MsgId id, const std::type_info& given,
                                            const std::type_info& wanted);
  void RemoveIf(MsgId id, const std::function<bool(const MsgObserver&)>& matches);
  void RecoverRemoved();

  ObjectPool<MsgObserver> poolMsgObserver_;
  // Each id's records, oldest first. An id without records has no entry.
  std::unordered_map<std::string, std::vector<MsgObserver*>, IdHash, std::equal_to<>> dictObserver_;
  // The snapshots of the running dispatches, the innermost last.
  std::vector<MsgObserver*> snapshots_;
  // Records return to the pool only between dispatches: a snapshot never meets a reused one, and a
  // handler can remove itself while it runs.
  std::vector<MsgObserver*> removed_;
};

}  // namespace sweetspot
