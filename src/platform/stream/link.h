#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/subscription.h"

// The machinery under Stream<T>. It moves values by address and knows nothing of their type, so it
// is compiled once and a pipeline costs its author's file next to nothing.
namespace sweetspot::Untyped {

using Value = const void*;
// Copies a value for an operator that must hold on to it.
using Copier = std::shared_ptr<const void> (*)(Value);

// One stage's line to the next. It closes when it is cancelled, fails or completes; then it passes
// nothing more and ends whatever it holds, which unwinds the pipeline up to its source.
class Link final : public Cancellable {
 public:
  struct Callbacks {
    std::function<void(Value)> next;
    // Without one, an error is thrown at the source that reports it.
    std::function<void(std::exception_ptr)> error;
    std::function<void()> complete;
  };

  explicit Link(Callbacks callbacks);

  void Next(Value value) const;
  void Error(std::exception_ptr error);
  void Complete();
  // Keeps `work` going for as long as the link is open.
  void Hold(Subscription work);

  void Cancel() override;
  bool IsActive() const override { return callbacks_ != nullptr; }

 private:
  std::shared_ptr<const Callbacks> callbacks_;
  Disposables held_;
};

using LinkPtr = std::shared_ptr<Link>;

// What a stream does for each new subscriber. Without a function it completes at once.
class Source {
 public:
  Source() = default;
  explicit Source(std::function<void(const LinkPtr&)> feed);

  void Feed(const LinkPtr& link) const;
  Subscription Subscribe(Link::Callbacks callbacks) const;
  // Subscribes on behalf of `out`, to which an error or completion without a callback passes.
  LinkPtr Attach(const LinkPtr& out, Link::Callbacks callbacks) const;

 private:
  std::shared_ptr<const std::function<void(const LinkPtr&)>> feed_;
};

// Hands one sequence of values to many links, oldest first.
class Hub {
 public:
  // A link that comes after the end hears the end at once.
  void Add(const LinkPtr& link);
  void Next(Value value);
  // Stops early when a link causes a newer value, since the rest have then heard that one.
  void NextUnlessOvertaken(Value value);
  void Error(std::exception_ptr error);
  void Complete();
  bool HasEnded() const { return ended_; }

 private:
  std::vector<LinkPtr> links_;
  unsigned sent_ = 0;
  bool ended_ = false;
  std::exception_ptr error_;
};

// A wait on the scaled clock or in steps. Either way it ends in a later step, in Phase::Streams.
struct Wait {
  double seconds = 0;
  int frames = 1;
};

// Calls `action` after the wait, and with `repeat` after each further one.
Subscription Schedule(Wait wait, bool repeat, std::function<void()> action);

// The operators; Stream<T> tells what each does. `step` is copied for each subscriber.
Source Transform(Source in, std::function<void(Value, const Link& out)> step);
Source Flatten(Source in, std::function<Source(Value)> inner, bool latestOnly);
Source Take(Source in, int count);
Source Delay(Source in, Wait wait, Copier copy);
Source Debounce(Source in, Wait wait, Copier copy);
Source Throttle(Source in, Wait wait);
Source Share(Source in);
Source Merge(std::vector<Source> sources);
Source Race(std::vector<Source> sources);
Source WhenAll(std::vector<Source> sources);

}  // namespace sweetspot::Untyped
