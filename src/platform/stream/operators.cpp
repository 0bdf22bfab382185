/*
 * Builds each operator as a Source that attaches callbacks to its input and passes the results to
 * `out`. Attach makes `out` hold the input's link, so ending `out` lets go of the input, and an
 * error without a callback goes straight to `out`. State made inside the feed, or copied with a
 * step, belongs to one subscriber. Share differs: it feeds a link of its own, and its state is
 * common to all its subscribers.
 */
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/stream/link.h"
#include "platform/stream/stream.h"

namespace sweetspot::Untyped {
namespace {

std::function<void(Value)> PassTo(const LinkPtr& out) {
  return [out](Value value) { out->Next(value); };
}

// Completes a link when the last of its inputs is done.
class Inputs {
 public:
  Inputs(LinkPtr out, std::size_t count)
      : out_(std::move(out)), open_(std::make_shared<std::size_t>(count)) {}

  void Open() const { ++*open_; }
  void operator()() const {
    if (--*open_ == 0) out_->Complete();
  }

 private:
  LinkPtr out_;
  std::shared_ptr<std::size_t> open_;
};

}  // namespace

Source Transform(Source in, std::function<void(Value, const Link&)> step) {
  return Source([in, step = std::move(step)](const LinkPtr& out) {
    // The recipe's own `step` is never run, only this copy, so a counter inside it starts afresh
    // for each subscriber.
    in.Attach(out, {.next = [out, step](Value value) { step(value, *out); }});
  });
}

Source Flatten(Source in, std::function<Source(Value)> inner, bool latestOnly) {
  return Source([in, inner = std::move(inner), latestOnly](const LinkPtr& out) {
    const Inputs inputs(out, 1);
    const auto follow = [=, latest = std::make_shared<LinkPtr>()](Value value) {
      const Source source = inner(value);
      // Counted before the old stream completes: with the input and one stream open, the count
      // goes 2, 3, 2. Had `inner` just ended the input, the other order would reach 0 and complete
      // `out` too soon.
      inputs.Open();
      // Complete runs `inputs` and so takes the old stream off the count, which Cancel would not.
      // If that stream has already ended, this does nothing.
      if (*latest) (*latest)->Complete();
      const LinkPtr link = source.Attach(out, {.next = PassTo(out), .complete = inputs});
      if (latestOnly) *latest = link;
    };
    in.Attach(out, {.next = follow, .complete = inputs});
  });
}

Source Take(Source in, int count) {
  if (count <= 0) return {};
  return Source([in, count](const LinkPtr& out) {
    in.Attach(out, {.next = [out, left = count](Value value) mutable {
                if (left == 0) return;
                // Counted before the value passes, so that a value raised from within the last
                // Next finds `left` at 0 and is dropped.
                const bool last = --left == 0;
                out->Next(value);
                if (last) out->Complete();
              }});
  });
}

Source Delay(Source in, Wait wait, Copier copy) {
  return Source([=](const LinkPtr& out) {
    const auto next = [=](Value value) {
      // The value's address need not outlast this call, hence the copy. `out` holds the job, since
      // the input's link lets go of its work when it completes, while values are still waiting.
      out->Hold(Schedule(wait, false, [out, kept = copy(value)] { out->Next(kept.get()); }));
    };
    const auto complete = [=] { out->Hold(Schedule(wait, false, [out] { out->Complete(); })); };
    in.Attach(out, {.next = next, .complete = complete});
  });
}

Source Debounce(Source in, Wait wait, Copier copy) {
  const auto later = [=](Value value) {
    const Source once([kept = copy(value)](const LinkPtr& out) {
      out->Next(kept.get());
      out->Complete();
    });
    return Delay(once, wait, copy);
  };
  // With a wait of 3 frames, a value at frame 10 is due at 13. Another at 12 ends that wait and
  // comes at 15.
  return Flatten(in, later, true);
}

Source Throttle(Source in, Wait wait) {
  struct Moment {
    std::int64_t frame;
    double time;
  };
  return Transform(in,
                   [wait, last = std::optional<Moment>()](Value value, const Link& out) mutable {
                     const Moment now{Clock::Frame(), Clock::Time()};
                     // With 2 frames, a value passed at frame 10 shuts out those at 11 and 12.
                     // With 0 frames, a second value in the same step is still dropped. Dropped
                     // values leave `last` alone and do not prolong the wait.
                     if (last && (now.frame - last->frame <= wait.frames ||
                                  !Clock::HasReached(now.time - last->time, wait.seconds))) {
                       return;
                     }
                     last = now;
                     out.Next(value);
                   });
}

Source Share(Source in) {
  struct Shared {
    Hub hub;
    int subscribers = 0;
    LinkPtr connection;
  };
  return Source([in, shared = std::make_shared<Shared>()](const LinkPtr& out) {
    shared->hub.Add(out);
    if (shared->hub.HasEnded()) return;
    out->Hold(Subscription([shared] {
      if (--shared->subscribers == 0) std::exchange(shared->connection, nullptr)->Cancel();
    }));
    if (++shared->subscribers > 1) return;
    const auto connection = std::make_shared<Link>(Link::Callbacks{
        .next = [shared](Value value) { shared->hub.Next(value); },
        .error = [shared](std::exception_ptr error) { shared->hub.Error(error); },
        .complete = [shared] { shared->hub.Complete(); },
    });
    // Stored before the feed, because a value that comes at once may make the last subscriber
    // leave, and that cancels the connection through this field.
    shared->connection = connection;
    in.Feed(connection);
  });
}

Source Merge(std::vector<Source> sources) {
  // Only an input's end lowers the count, so with no inputs `out` would never complete.
  if (sources.empty()) return {};
  return Source([sources = std::move(sources)](const LinkPtr& out) {
    const Inputs inputs(out, sources.size());
    for (const Source& in : sources) in.Attach(out, {.next = PassTo(out), .complete = inputs});
  });
}

Source Race(std::vector<Source> sources) {
  struct Field {
    std::vector<LinkPtr> runners;
    std::optional<std::size_t> winner;

    void Finish(std::size_t place) {
      if (std::exchange(winner, place)) return;
      for (std::size_t i = 0; i < runners.size(); ++i) {
        if (i != place) runners[i]->Cancel();
      }
    }
  };
  return Source([sources = std::move(sources)](const LinkPtr& out) {
    const auto field = std::make_shared<Field>();
    // If the second of three sources yields at once, `runners` holds just the first, which is
    // cancelled. The loop then stops and the third is never subscribed.
    for (std::size_t i = 0; i < sources.size() && !field->winner; ++i) {
      const auto next = [=](Value value) {
        field->Finish(i);
        out->Next(value);
      };
      field->runners.push_back(sources[i].Attach(out, {.next = next}));
    }
  });
}

Source WhenAll(std::vector<Source> sources) {
  for (Source& source : sources) source = Take(source, 1);
  const Source firsts = Merge(sources);
  // A source that ends without a value leaves `left` above 0, and then the whole completes without
  // yielding.
  return Transform(firsts, [left = sources.size()](Value, const Link& out) mutable {
    const Unit unit;
    if (--left == 0) out.Next(&unit);
  });
}

}  // namespace sweetspot::Untyped

namespace sweetspot::Streams {
namespace {

Stream<> After(Untyped::Wait wait) {
  return Stream<>::Create([wait](const Observer<>& out) {
    return Untyped::Schedule(wait, false, [out] { out.Finish(); });
  });
}

}  // namespace

Stream<> Timer(Seconds delay) { return After({.seconds = delay.count()}); }

Stream<> NextFrame() { return After({.frames = 1}); }

Stream<> EveryFrame() {
  return Stream<>::Create([](const Observer<>& out) {
    return Untyped::Schedule({.frames = 1}, true, [out] { out.Next(); });
  });
}

Stream<int> Interval(Seconds period) {
  return Stream<int>::Create([period](const Observer<int>& out) {
    return Untyped::Schedule({.seconds = period.count()}, true,
                             [out, tick = 0]() mutable { out.Next(tick++); });
  });
}

}  // namespace sweetspot::Streams
