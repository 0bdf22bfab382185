#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/event.h"
#include "platform/stream/link.h"

namespace sweetspot {

// The value of a stream that only tells when something happens.
struct Unit {
  bool operator==(const Unit&) const = default;
};

// A subscriber, as the source of a stream sees it. After the end, or once the subscription is
// disposed, its calls do nothing.
template <class T = Unit>
class Observer {
 public:
  explicit Observer(Untyped::LinkPtr link) : link_(std::move(link)) {}

  void Next(const T& value = {}) const { link_->Next(&value); }
  void Error(std::exception_ptr error) const { Untyped::LinkPtr(link_)->Error(error); }
  void Complete() const { Untyped::LinkPtr(link_)->Complete(); }
  // A last value and then the completion.
  void Finish(const T& value = {}) const {
    const Untyped::LinkPtr link = link_;
    link->Next(&value);
    link->Complete();
  }

 private:
  Untyped::LinkPtr link_;
};

// Values over time, which may end in a completion or an error. A stream is a recipe: nothing runs
// until it is subscribed, and then it runs anew for each subscriber.
//
// Everything is synchronous and on the main thread. A callback may subscribe and dispose freely,
// its own subscription too. An exception that leaves a callback goes to whoever caused the value,
// and the subscription lives on. Every callback may leave out the value it is given.
template <class T = Unit>
class Stream {
  template <class F>
  static decltype(auto) Call(F& callback, Untyped::Value value) {
    if constexpr (std::invocable<F&, const T&>) {
      return callback(*static_cast<const T*>(value));
    } else {
      return callback();
    }
  }

  template <class F>
  using ResultOf = std::remove_cvref_t<decltype(Call(std::declval<F&>(), nullptr))>;

 public:
  using ValueType = T;

  // Completes at once, without a value.
  Stream() = default;
  explicit Stream(Untyped::Source source) : source_(std::move(source)) {}

  // Runs `start(observer)` for each subscriber. It may return a Subscription, which then ends with
  // the subscriber's.
  template <class F>
  static Stream Create(F start) {
    return Stream(Untyped::Source([start = std::move(start)](const Untyped::LinkPtr& link) {
      if constexpr (std::is_void_v<decltype(start(Observer<T>(link)))>) {
        start(Observer<T>(link));
      } else {
        link->Hold(start(Observer<T>(link)));
      }
    }));
  }

  Subscription Subscribe() const { return source_.Subscribe({}); }

  // Without `onError`, an error is thrown at the source.
  template <class F>
  Subscription Subscribe(F onNext, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onComplete = {}) const {
    return source_.Subscribe({
        .next = [onNext = std::move(onNext)](Untyped::Value value) mutable { Call(onNext, value); },
        .error = std::move(onError),
        .complete = std::move(onComplete),
    });
  }

  template <class F>
  Stream Where(F passes) const {
    return Transform([passes = std::move(passes)](Untyped::Value value, const Link& out) mutable {
      if (Call(passes, value)) out.Next(value);
    });
  }

  // Runs `action` on each value before it passes on.
  template <class F>
  Stream Do(F action) const {
    return Transform([action = std::move(action)](Untyped::Value value, const Link& out) mutable {
      Call(action, value);
      out.Next(value);
    });
  }

  template <class F>
  auto Select(F convert) const {
    return Transform<ResultOf<F>>(
        [convert = std::move(convert)](Untyped::Value value, const Link& out) mutable {
          const ResultOf<F> converted = Call(convert, value);
          out.Next(&converted);
        });
  }

  Stream<Unit> AsUnit() const {
    return Select([] { return Unit(); });
  }

  // Follows the stream that `open` gives for each value, all of them side by side.
  template <class F>
  auto SelectMany(F open) const {
    return Flatten(std::move(open), false);
  }

  // The same, but each new stream ends the one before.
  template <class F>
  auto SelectLatest(F open) const {
    return Flatten(std::move(open), true);
  }

  // Drops a value that equals the one before it.
  Stream DistinctUntilChanged() const {
    return Transform([last = std::optional<T>()](Untyped::Value value, const Link& out) mutable {
      if (last == *static_cast<const T*>(value)) return;
      last = *static_cast<const T*>(value);
      out.Next(value);
    });
  }

  // The first `count` values and then the completion.
  Stream Take(int count) const { return Stream(Untyped::Take(source_, count)); }

  // Each value and the completion come that much later on the scaled clock; an error comes at once.
  Stream Delay(Seconds delay) const {
    return Stream(Untyped::Delay(source_, {.seconds = delay.count()}, Copy));
  }
  Stream DelayFrames(int frames) const {
    return Stream(Untyped::Delay(source_, {.frames = frames}, Copy));
  }

  // The latest value, once that many steps have passed without another.
  Stream DebounceFrames(int frames) const {
    return Stream(Untyped::Debounce(source_, {.frames = frames}, Copy));
  }

  // Passes a value and drops those of the following time on the scaled clock, or steps.
  Stream Throttle(Seconds quiet) const {
    return Stream(Untyped::Throttle(source_, {.seconds = quiet.count(), .frames = 0}));
  }
  Stream ThrottleFrames(int frames) const {
    return Stream(Untyped::Throttle(source_, {.frames = frames}));
  }

  // One run for all subscribers, from the first one's coming to the last one's going.
  Stream Share() const { return Stream(Untyped::Share(source_)); }

  // Puts an operator of an upper floor into the chain: `step(*this)`.
  template <class F>
  auto Pipe(const F& step) const {
    return step(*this);
  }

  const Untyped::Source& Source() const { return source_; }

 private:
  using Link = Untyped::Link;

  static std::shared_ptr<const void> Copy(Untyped::Value value) {
    return std::make_shared<T>(*static_cast<const T*>(value));
  }

  template <class Result = T>
  Stream<Result> Transform(std::function<void(Untyped::Value, const Link&)> step) const {
    return Stream<Result>(Untyped::Transform(source_, std::move(step)));
  }

  template <class F>
  auto Flatten(F open, bool latestOnly) const {
    const auto inner = [open = std::move(open)](Untyped::Value value) mutable -> Untyped::Source {
      return Call(open, value).Source();
    };
    return Stream<typename ResultOf<F>::ValueType>(Untyped::Flatten(source_, inner, latestOnly));
  }

  Untyped::Source source_;
};

// Ways to begin a stream. The timed ones yield in Phase::Streams, from the next step on.
namespace Streams {

// One value at once, then the completion.
template <class T = Unit>
Stream<T> Just(T value = {}) {
  return Stream<T>::Create(
      [value = std::move(value)](const Observer<T>& out) { out.Finish(value); });
}

// Yields once after `delay` on the scaled clock, and completes.
Stream<> Timer(Seconds delay);
// Yields once in the next step, and completes.
Stream<> NextFrame();
Stream<> EveryFrame();
// Yields 0, 1, 2 and so on, each after another `period` on the scaled clock.
Stream<int> Interval(Seconds period);

// The values of all the streams as they come; it completes when all have.
template <class T, class... Others>
Stream<T> Merge(const Stream<T>& first, const Others&... others) {
  return Stream<T>(Untyped::Merge({first.Source(), Stream<T>(others).Source()...}));
}

// Follows the stream that yields first and drops the others.
template <class T, class... Others>
Stream<T> Race(const Stream<T>& first, const Others&... others) {
  return Stream<T>(Untyped::Race({first.Source(), Stream<T>(others).Source()...}));
}

// Yields once, when each of the streams has yielded, and completes.
template <class... Values>
Stream<> WhenAll(const Stream<Values>&... streams) {
  return Stream<>(Untyped::WhenAll({streams.Source()...}));
}

// Each raising of an event with at most one argument. The event must exist when this is subscribed.
template <class... Args>
auto From(Event<Args...>& event) {
  using T = std::remove_cvref_t<decltype((std::declval<Unit>(), ..., std::declval<Args>()))>;
  return Stream<T>::Create([&event](const Observer<T>& out) {
    return event.Listen([out](Args... args) { out.Next(args...); });
  });
}

}  // namespace Streams
}  // namespace sweetspot
