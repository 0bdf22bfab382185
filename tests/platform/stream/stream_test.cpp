/*
 * Feeds values into streams and compares what comes out, and in which frame, with a list of pairs.
 * A subject is the hand-driven source, and the fixture's watcher writes values and completions of
 * any number of streams into one shared list, so the order between streams is checked as well.
 * Streams that depend on time move only with Step, at 60 steps to a second of unscaled time.
 */
#include "platform/stream/stream.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/stream/observable_list.h"
#include "platform/stream/observable_value.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kEnd = -1;

class StreamTest : public RuntimeTest {
 protected:
  // Notes each value, and the completion as kEnd, with the step it came in.
  Subscription Watch(const Stream<int>& stream) {
    // The empty second handler leaves errors unhandled. The replay test relies on this: its Error
    // call throws to the caller because nobody takes the error.
    return stream.Subscribe([this](int value) { heard.emplace_back(Clock::Frame(), value); }, {},
                            [this] { heard.emplace_back(Clock::Frame(), kEnd); });
  }

  Subject<int> source;
  std::vector<std::pair<int, int>> heard;
};

TEST_F(StreamTest, PipelineEndsItsSourceWhenItHasTakenEnough) {
  int seen = 0;
  const Subscription watch = Watch(source.Do([&] { ++seen; })
                                       .DistinctUntilChanged()
                                       .Where([](int value) { return value > 0; })
                                       .Select([](int value) { return value * 10; })
                                       .Take(2));
  // The second 1 is a repeat and 0 is not positive, so 1 and 2 get through as 10 and 20. Taking
  // the second one completes the pipeline and lets go of the source, so 3 is not even counted:
  // seen stays at 4.
  for (int value : {1, 1, 0, 2, 3}) source.Next(value);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 10), Pair(0, 20), Pair(0, kEnd)));
  EXPECT_EQ(seen, 4);
  EXPECT_FALSE(watch.IsActive());
}

TEST_F(StreamTest, SubscribersMayComeAndGoDuringANotification) {
  Subscription first, second, late;
  // Runs in the middle of the first notification. The second subscriber is dropped before its
  // turn, the late one joins too late for the 1, and the callback removes itself, so that the 2
  // reaches the late one alone.
  first = source.Subscribe([&] {
    second.Dispose();
    late = Watch(source);
    first.Dispose();
  });
  second = source.Subscribe([] { ADD_FAILURE() << "disposed before its turn"; });
  source.Next(1);
  source.Next(2);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 2)));
}

TEST_F(StreamTest, DelaysFollowTheScaledClockAndFrameDelaysDoNot) {
  const Subscription timed = Watch(Streams::Just(1).Delay(1s));
  const Subscription counted = Watch(Streams::Just(2).DelayFrames(40));
  Step(30);
  Clock::SetTimeScale(0);
  Step(100);
  Clock::SetTimeScale(0.5);
  // The first 30 steps use up half of the second and the next 100 none. At half speed the other
  // half takes 60 steps, so the timed value comes in frame 30 + 100 + 60 = 190.
  Step(100);
  EXPECT_THAT(heard, ElementsAre(Pair(40, 2), Pair(40, kEnd), Pair(190, 1), Pair(190, kEnd)));
}

TEST_F(StreamTest, DisposingDropsWhatIsStillDelayed) {
  Subscription watch = Watch(source.Delay(0.1s));
  source.Next(1);
  watch.Dispose();
  Step(60);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StreamTest, RateLimits) {
  struct Case {
    Stream<int> stream;
    std::vector<std::pair<int, int>> expected;
  };
  // Values come in frames 0, 6, 12, 13 and 40. A throttle of 0.2 s is over after 12 steps and lets
  // 12 through, while one of 12 frames still blocks frame 12 and opens at 13. The debounce starts
  // again at each value, so 13 comes out at 23 and 40 at 50.
  const Case cases[] = {
      {source.Throttle(0.2s), {{0, 0}, {12, 12}, {40, 40}}},
      {source.ThrottleFrames(12), {{0, 0}, {13, 13}, {40, 40}}},
      {source.DebounceFrames(10), {{23, 13}, {50, 40}}},
  };
  for (const Case& test : cases) {
    const auto start = Clock::Frame();
    const Subscription watch = Watch(test.stream);
    for (int frame = 0; frame < 60; ++frame, Step()) {
      if (frame == 0 || frame == 6 || frame == 12 || frame == 13 || frame == 40) source.Next(frame);
    }
    // The clock runs on from case to case, so frames are counted from the start of this one. The
    // exchange then empties the list for the next.
    for (auto& [frame, value] : heard) frame -= start;
    EXPECT_EQ(std::exchange(heard, {}), test.expected);
  }
}

TEST_F(StreamTest, SelectManyFollowsAllAndSelectLatestOnlyTheNewest) {
  const auto later = [](int value) { return Streams::Just(value).DelayFrames(5); };
  const Subscription all = Watch(source.SelectMany(later));
  const Subscription latest =
      Watch(source.Select([](int v) { return v * 10; }).SelectLatest(later));
  source.Next(1);
  Step(2);
  source.Next(2);
  // Completing the source does not cut off delayed inner streams: both results complete in frame
  // 7, after the last inner value. The 10 from frame 0 is missing because the 20 replaced its
  // stream in frame 2.
  source.Complete();
  Step(10);
  EXPECT_THAT(heard,
              ElementsAre(Pair(5, 1), Pair(7, 2), Pair(7, kEnd), Pair(7, 20), Pair(7, kEnd)));
}

TEST_F(StreamTest, SharedRaceRunsOnceAndDropsTheLosers) {
  int starts = 0;
  bool loserDropped = false;
  const auto loser = Stream<int>::Create([&](const Observer<int>&) {
    ++starts;
    return Subscription([&] { loserDropped = true; });
  });
  const Stream<int> race = Streams::Race(loser, source).Share();
  const Subscription a = Watch(race);
  const Subscription b = Watch(race);
  // The first value decides the race. The loser has been started once for both watchers, and its
  // subscription is disposed now.
  source.Next(7);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 7), Pair(0, 7)));
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(loserDropped);
}

TEST_F(StreamTest, WhenAllWaitsForTheSlowestEvenIfNoneCompletes) {
  Event<> event;
  // None of the three completes by itself; one value from each is enough. The interval is the last
  // to give one, after 0.5 s or 30 steps.
  const Subscription watch =
      Watch(Streams::WhenAll(Streams::Interval(0.5s), Streams::EveryFrame(), Streams::From(event))
                .Select([] { return 1; }));
  event.Raise();
  Step(100);
  EXPECT_THAT(heard, ElementsAre(Pair(30, 1), Pair(30, kEnd)));
}

TEST_F(StreamTest, ExceptionOfATimedCallbackIsLoggedAndTheStepGoesOn) {
  const Subscription bad =
      Streams::EveryFrame().Subscribe([] { throw std::runtime_error("oops"); });
  const Subscription good = Watch(Streams::Interval(Seconds(Clock::kStep)));
  Step(2);
  EXPECT_EQ(errors.Take("oops"), 2);
  EXPECT_THAT(heard, ElementsAre(Pair(1, 0), Pair(2, 1)));
}

TEST_F(StreamTest, ReplaySubjectTellsThePastAndAnUnhandledErrorIsThrown) {
  ReplaySubject<int> replay;
  replay.Next(4);
  const Subscription watch = Watch(replay);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 4)));
  EXPECT_THROW(replay.Error(std::make_exception_ptr(std::range_error("lost"))), std::range_error);
  EXPECT_FALSE(watch.IsActive());
}

TEST_F(StreamTest, ValueSetFromItsOwnNotificationIsNeverOvertakenByTheOlderOne) {
  ObservableValue<int> energy(100);
  const Subscription cap = energy.Subscribe([&](int value) { energy.Set(std::min(value, 300)); });
  const Subscription watch = Watch(energy);
  energy.Set(100);
  // The value becomes 350, and the cap, which subscribed first, sets 300 while 350 is still being
  // told. The second subscriber must then hear 300 alone, or it would end up with an outdated
  // value.
  energy.Add(250);
  EXPECT_EQ(energy.Value(), 300);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 100), Pair(0, 300)));
}

TEST_F(StreamTest, ListReportsOnlyChanges) {
  ObservableList<int> owned;
  owned.Add(5);
  const Subscription watch = Watch(Streams::Merge(owned.Additions(), owned.CountChanges()));
  owned.Add(9);
  EXPECT_THAT(heard, ElementsAre(Pair(0, 9), Pair(0, 2)));
}

}  // namespace
}  // namespace sweetspot
