#pragma once

#include "framework/bus/msg_center.h"

// Steps for Stream::Pipe that talk to the bus. The id is a constant of TypeMsgIds.
//
//   taps.Pipe(SendMsgOnly(ROLE_PLAY_ANIM, "hit_ready"))
//       .Pipe(SendMsgOnlySelectMany(SCENE_CAM_ZOOM_OUT_0))
//       .Subscribe([this] { SwitchState(TypeStateBattle::Fight); })
namespace sweetspot {
inline namespace RxMsgCenterExtends {

// For each value, notifies the id with the fixed arguments; the value passes on.
template <class... Args>
auto SendMsgOnly(MsgId id, Args... args) {
  return [=](const auto& in) { return in.Do([=] { MsgCenter::N(id, args...); }); };
}

// Notifies the id with each value; the value passes on.
inline auto SendMsgSelect(MsgId id) {
  return [=](const auto& in) { return in.Do([=](const auto& value) { MsgCenter::N(id, value); }); };
}

// Asks with each value followed by the fixed arguments, and follows the answered streams.
template <class T = Unit, class... Args>
auto SendMsgSelectManyCombine(MsgId id, Args... args) {
  return [=](const auto& in) {
    return in.SelectMany(
        [=](const auto& value) { return MsgCenter::GAsObservable<T>(id, value, args...); });
  };
}

// For each value, asks with the fixed arguments alone, and follows the answered streams.
template <class T = Unit, class... Args>
auto SendMsgOnlySelectMany(MsgId id, Args... args) {
  return [=](const auto& in) {
    return in.SelectMany([=] { return MsgCenter::GAsObservable<T>(id, args...); });
  };
}

// Asks with the fixed arguments or, when there are none, with each value.
template <class T = Unit, class... Args>
auto SendMsgSelectMany(MsgId id, Args... args) {
  if constexpr (sizeof...(Args) == 0) {
    return SendMsgSelectManyCombine<T>(id);
  } else {
    return SendMsgOnlySelectMany<T>(id, args...);
  }
}

}  // namespace RxMsgCenterExtends
}  // namespace sweetspot
