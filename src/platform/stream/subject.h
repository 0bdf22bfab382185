#pragma once

#include <memory>
#include <vector>

#include "platform/stream/stream.h"

namespace sweetspot {

// A stream that is fed by hand. Subscribers hear what comes after they subscribed, oldest first.
// Copies are the same subject.
template <class T = Unit>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(false) {}

  void Next(const T& value = {}) const {
    const auto state = state_;
    if (state->replays && !state->hub.HasEnded()) state->past.push_back(value);
    state->hub.Next(&value);
  }
  void Error(std::exception_ptr error) const { std::shared_ptr(state_)->hub.Error(error); }
  void Complete() const { std::shared_ptr(state_)->hub.Complete(); }

 protected:
  explicit Subject(bool replays) : Subject(std::make_shared<State>(replays)) {}

 private:
  struct State {
    explicit State(bool replaysPast) : replays(replaysPast) {}

    bool replays;
    std::vector<T> past;
    Untyped::Hub hub;
  };

  explicit Subject(std::shared_ptr<State> state)
      : Stream<T>(Untyped::Source([state](const Untyped::LinkPtr& link) {
          for (std::size_t i = 0; i < state->past.size(); ++i) {
            const T value = state->past[i];
            link->Next(&value);
          }
          state->hub.Add(link);
        })),
        state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// A subject that first tells each new subscriber all that came before.
template <class T = Unit>
class ReplaySubject : public Subject<T> {
 public:
  ReplaySubject() : Subject<T>(true) {}
};

}  // namespace sweetspot
