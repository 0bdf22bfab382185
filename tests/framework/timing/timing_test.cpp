/*
 * Checks the timers, the refresh list and the coroutine runner over a known number of steps, each
 * a sixtieth of a second. Ring notes the current frame, so rings shows when calls came and how
 * many there were. A timer is identified by its object and method together, so setting it again
 * replaces it.
 */
#include <gmock/gmock.h>

#include "framework/timing/coro_wait.h"
#include "framework/timing/coroutine_manager.h"
#include "framework/timing/refresh_manager.h"
#include "framework/timing/schedule_manager.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timing : public RuntimeTest {
 public:
  void Ring() { rings.push_back(Clock::Frame()); }
  void RingAndRearm() {
    Ring();
    timers.FrameOnce(3, {this, &Timing::RingAndRearm});
  }
  void RingAndStop() {
    Ring();
    timers.ClearAll(this);
  }
  Routine RingAfter(Seconds time) {
    co_await CoroWait(time);
    Ring();
  }
  Routine Idle() { co_await NextFrame(); }

 protected:
  Timing* self = this;
  const Method ring{self, &Timing::Ring};
  ScheduleManager& timers = ScheduleManager::Inst();
  std::vector<int> rings;
};

TEST_F(Timing, NewFrameTimerWaitsOneUpdateLongerThanARearmedOne) {
  timers.FrameOnce(0, ring);
  timers.FrameOnce(3, {self, &Timing::RingAndRearm});
  Step(10);
  // A wait of 0 rings at once, in frame 0. The new timer for 3 frames rings in frame 4; re-armed
  // from its own call it takes 3, hence 7 and 10.
  EXPECT_THAT(rings, ElementsAre(0, 4, 7, 10));
  EXPECT_EQ(timers.ToString(), "callLater:0 handlers:1 pool:0");
}

TEST_F(Timing, RestartingMovesTheTimerWhichIgnoresTheGamesTimeScale) {
  Clock::SetTimeScale(0);
  timers.Once(500, ring);
  Step(20);
  timers.Once(500, {self, &Timing::Ring});
  Step(100);
  // 500 ms are 30 steps, counted anew from the restart in frame 20.
  EXPECT_THAT(rings, ElementsAre(50));

  timers.Once(500, ring);
  timers.Clear({self, &Timing::Ring});
  Step(100);
  EXPECT_EQ(rings.size(), 1u);
  EXPECT_EQ(timers.ToString(), "callLater:0 handlers:0 pool:1");
}

TEST_F(Timing, LateRepeatingTimerFiresOnceAndKeepsItsPhase) {
  timers.Loop(100, ring);  // due at 101, 201 and so on
  timers.scale = 21;       // 350 ms in one step
  Step();
  timers.scale = 0;
  Step(50);
  timers.scale = 1;
  Step(10);
  // At 350 ms the calls due at 101, 201 and 301 become one, in frame 1. The next is due at 401,
  // four steps after the clock resumes in frame 51, and the one at 501 falls in the tenth.
  EXPECT_THAT(rings, ElementsAre(1, 55, 61));
}

TEST_F(Timing, RepeatingTimerMayCancelItselfAndDeferredCallsRunOnce) {
  timers.Loop(1, {self, &Timing::RingAndStop});
  timers.CallLater(ring);
  timers.CallLater(ring);
  Step(5);
  // One ring comes from the timer, which cancels itself, the other from the two deferred calls,
  // which are merged.
  EXPECT_THAT(rings, ElementsAre(1, 1));
}

TEST_F(Timing, RefresherRemovedDuringAPassIsNotCalled) {
  struct Refresher final : IRefresh {
    void Refresh(float) override {
      ++calls;
      if (victim) RefreshManager::Inst().Remove(*victim);
    }
    IRefresh* victim = nullptr;
    int calls = 0;
  } first, second;
  first.victim = &second;
  for (Refresher* refresher : {&first, &first, &second}) RefreshManager::Inst().Add(*refresher);
  // Although added twice, first is called once per step. It takes second out in the first pass,
  // before its turn.
  Step(2);
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(second.calls, 0);
}

TEST_F(Timing, SingleInstanceRoutineIsRefusedUntilItsEarlierRunIsSwept) {
  CoroutineManager& routines = CoroutineManager::Inst();
  routines.StartCoroutine(RingAfter(1s), false);
  routines.StopAllCoroutine();

  EXPECT_TRUE(routines.StartCoroutine(RingAfter(0.5s), false));
  // The same routine is refused despite its other argument, whereas Idle is a different one and
  // may start.
  EXPECT_FALSE(routines.StartCoroutine(RingAfter(0.1s), false));
  EXPECT_TRUE(routines.StartCoroutine(Idle(), false));
  Clock::SetTimeScale(0.5);
  Step(61);
  // At half speed the 0.5 s take 60 steps. By the end of the 61st the finished run is swept, so
  // the routine may start again.
  EXPECT_THAT(rings, ElementsAre(60));

  const auto again = routines.StartCoroutine(RingAfter(0.1s), false);
  ASSERT_TRUE(again);
  routines.StopCoroutine(*again);
  rings.clear();
  Step(200);
  EXPECT_THAT(rings, IsEmpty());
}

}  // namespace
}  // namespace sweetspot
