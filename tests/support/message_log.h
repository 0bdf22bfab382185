#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/bus/msg_center.h"
#include "platform/core/clock.h"

namespace sweetspot {

// Overhears messages on the bus, as lines such as "screen_win 2".
class MessageLog {
 public:
  // `Args` are the message's arguments, which the line shows. Being the newest handler, the log
  // hears a message before the handlers that are there already.
  template <class... Args>
  void Watch(MsgId id) {
    MsgCenter::A(id, this, [this, id](Args... args) {
      std::string line(id);
      (line.append(" ").append(Text(args)), ...);
      lines_.push_back(line);
      frames_.emplace_back(id, Clock::Frame());
    });
    Subscription([this, id] { MsgCenter::R(id, this); }).DisposeTo(watches_);
  }

  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  // The steps in which the message came, from the first watch on.
  std::vector<int> Frames(MsgId id) const {
    std::vector<int> frames;
    for (const auto& [heard, frame] : frames_) {
      if (heard == id) frames.push_back(frame);
    }
    return frames;
  }

 private:
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, MsgArg>) {
      return "_";
    } else {
      return fmt::format("{0}", value);
    }
  }

  std::vector<std::string> lines_;
  std::vector<std::pair<MsgId, int>> frames_;
  Disposables watches_;
};

}  // namespace sweetspot
