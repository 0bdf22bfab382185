/*
 * Exercises the core pieces that other code builds on: the service runtime, the phased loop,
 * handles, events, random numbers, rotations and number parsing. The service test makes its own
 * Runtime in a block and reads the order of shutdown and destruction from a list that outlives it.
 * The Core tests use the fixture instead, whose Step drives the loop and whose errors collect what
 * the hooks throw.
 */
#include "support/runtime_test.h"

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

// The lines belong to the test, not to this service, so they can still be read once the runtime
// and its services are gone.
struct Diary {
  std::vector<std::string>* lines = nullptr;
};

// Runs even from destructors, so Diary must be asked for first in the test: it has to be there
// still while the later services are destroyed.
void Note(std::string line) { Runtime::Find<Diary>()->lines->push_back(std::move(line)); }

struct Needed {
  ~Needed() { Note("needed destroyed"); }
  void OnShutdown() { Note("needed shut down"); }
};

struct Needing {
  ~Needing() { Note("needing destroyed"); }
  void OnCreate() {
    // The service can already be found while its own OnCreate runs, and asking for it there does
    // not make a second one.
    EXPECT_EQ(&Runtime::Get<Needing>(), this);
    Runtime::Get<Needed>();
  }
  void OnShutdown() { Note("needing shut down"); }
};

TEST(Runtime, ServiceOutlivesTheOneThatAskedForIt) {
  std::vector<std::string> lines;
  {
    const Runtime runtime;
    Runtime::Get<Diary>().lines = &lines;
    Runtime::Get<Needing>();
  }
  // Both services shut down before either is destroyed, so OnShutdown may still use another
  // service.
  EXPECT_THAT(lines, ElementsAre("needing shut down", "needed shut down", "needing destroyed",
                                 "needed destroyed"));
  const Runtime next;
  // Find only looks and gives null, where Get would create the service; a new runtime inherits
  // nothing from the last.
  EXPECT_EQ(Runtime::Find<Needing>(), nullptr);
}

using Core = RuntimeTest;

TEST_F(Core, StepRunsItsPhasesInOrderWhateverOneOfThemThrows) {
  std::string order;
  Disposables hooks;
  // Hooks are attached against the order of the phases, and the throwing one before its neighbour
  // in Update, so neither the order of attaching nor the exception can explain the expected text.
  Loop::Attach(Phase::LateUpdate, [&] { order += "late "; }).DisposeTo(hooks);
  Loop::Attach(Phase::Update, [] { throw std::runtime_error("broken"); }).DisposeTo(hooks);
  Loop::Attach(Phase::Update, [&] { order += "update "; }).DisposeTo(hooks);
  Loop::Attach(Phase::Input, [&] { order += "input "; }).DisposeTo(hooks);
  Step();
  hooks.DisposeAllDisposables();
  Step();
  EXPECT_EQ(order, "input update late ");
  // One error, from the first step only: by the second the hooks are disposed of.
  EXPECT_EQ(errors.Take("broken"), 1);
}

TEST_F(Core, HandleOfADestroyedObjectIsEmptyAndThrowsWhenUsed) {
  struct Ball : Tracked {
    int speed = 3;
  };
  auto ball = std::make_unique<Ball>();
  const Handle<Ball> handle = *ball;
  EXPECT_EQ(handle->speed, 3);
  ball.reset();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->speed = 4, std::logic_error);
}

TEST_F(Core, ListenerMayDestroyItsEvent) {
  auto event = std::make_unique<Event<int>>();
  int sum = 0;
  // The first listener destroys the event in the middle of Raise, yet the second must still hear
  // the 5. Both subscriptions also outlive the event and must cope with that when they end.
  const Subscription first = event->Listen([&](int) { event.reset(); });
  const Subscription second = event->Listen([&](int value) { sum += value; });
  event->Raise(5);
  EXPECT_EQ(sum, 5);
}

TEST_F(Core, RandomStaysInItsRangeAndReachesAllOfIt) {
  Random random(7);
  std::array<int, 3> counts{};
  // The upper end is excluded, so the draws are -1, 0 and 1 and the indices 0 to 2; at() throws on
  // anything else. About 1000 of the 3000 draws fall on each.
  for (int i = 0; i < 3000; ++i) ++counts.at(random.Int(-1, 2) + 1);
  EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Int(4, 4), 4);
}

TEST_F(Core, EulerAnglesTurnAboutZThenXThenY) {
  const Mat4 turn = glm::mat4_cast(Euler({90, 90, 90}));
  // z takes right to up, x takes up to forward, and y takes forward to right.
  EXPECT_LT(glm::distance(Vec3(turn * Vec4(kRight, 0)), kRight), 1e-5f);
  // Turning about z leaves forward alone, x takes it to down, and y leaves down alone; another
  // order of turns would end elsewhere.
  EXPECT_LT(glm::distance(Vec3(turn * Vec4(kForward, 0)), -kUp), 1e-5f);
}

TEST_F(Core, NumbersAreParsedWhole) {
  EXPECT_EQ(ParseInt(" +12\t"), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // 2147483648 is one more than an int holds, and is refused rather than clamped.
  for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text));
  for (const char* text : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseDouble(text));
}

}  // namespace
}  // namespace sweetspot
