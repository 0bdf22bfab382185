#pragma once

#include <memory>
#include <utility>

#include "platform/stream/stream.h"

namespace sweetspot {

// A value that is also the stream of itself: a subscriber hears the current value at once and then
// each change. When a subscriber sets it again, those after it hear only the newer value.
template <class T>
class ObservableValue : public Stream<T> {
 public:
  ObservableValue() : ObservableValue(T{}) {}
  explicit ObservableValue(T value) : ObservableValue(std::make_shared<State>(std::move(value))) {}
  ObservableValue(ObservableValue&&) noexcept = default;
  ObservableValue& operator=(ObservableValue&&) noexcept = default;

  const T& Value() const { return state_->value; }

  // Setting an equal value tells nobody.
  void Set(T value) {
    const auto state = state_;
    if (state->value == value) return;
    state->value = value;
    state->hub.NextUnlessOvertaken(&value);
  }
  void Add(T amount) { Set(Value() + amount); }

 private:
  struct State {
    explicit State(T initial) : value(std::move(initial)) {}

    T value;
    Untyped::Hub hub;
  };

  explicit ObservableValue(std::shared_ptr<State> state)
      : Stream<T>(Untyped::Source([state](const Untyped::LinkPtr& link) {
          state->hub.Add(link);
          const T current = state->value;
          link->Next(&current);
        })),
        state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace sweetspot
