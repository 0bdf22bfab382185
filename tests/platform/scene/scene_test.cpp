/*
 * Runs scene objects, their components and their coroutines step by step and compares what they
 * noted with the expected order or frame. Probes append a word per callback to the fixture's
 * string, and the fixture's coroutines push the frame in which a wait ends. Time moves only when a
 * test calls Step, so step counts are part of what is checked. Handles tell whether an object
 * still exists.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

// Notes every callback it gets.
class Probe final : public Component {
 public:
  explicit Probe(std::string& calls) : calls_(calls) {}

 private:
  void OnWake() override { calls_ += "wake "; }
  void OnEnable() override { calls_ += "enable "; }
  void OnStart() override { calls_ += "start "; }
  void OnUpdate() override { calls_ += "update "; }
  void OnLateUpdate() override { calls_ += "late "; }
  void OnDisable() override { calls_ += "disable "; }
  void OnDestroy() override { calls_ += "destroy "; }

  std::string& calls_;
};

// Comes before the Runtime, whose end destroys the last components.
struct Notes {
  std::string calls;
  std::vector<int> frames;
};

class SceneTest : public Notes, public RuntimeTest {
 public:
  // With zero steps it suspends nowhere and notes the current frame at once. The frame is pushed
  // before the throw, so a wait that fails leaves its number too.
  Routine Wait(int steps, bool thenThrow = false) {
    while (steps-- > 0) co_await NextFrame();
    frames.push_back(Clock::Frame());
    if (thenThrow) throw std::runtime_error("tripped");
  }

  // Started in frame 0, its waits end in frames 0, 2, 3 and 4. The exception of the third is
  // caught here, that of the last leaves the story and ends up in the log.
  Routine Story() {
    co_await Wait(0);
    co_await Wait(2);
    try {
      co_await Wait(1, true);
    } catch (const std::runtime_error&) {
      calls += "caught";
    }
    co_await Wait(1, true);
  }
};

TEST_F(SceneTest, ComponentWakesWhenItsObjectIsShownAndEndsWithTheStep) {
  SceneObject& parent = SceneObject::Create();
  parent.SetActive(false);
  const Handle<Probe> probe = SceneObject::Create("", &parent).Add<Probe>(calls);
  Step();
  EXPECT_EQ(calls, "");

  parent.SetActive(true);
  parent.Destroy();
  // Destroy only marks the object: the probe still exists and goes through start, update and late
  // once before it is disabled and destroyed. The second step adds no further word.
  EXPECT_TRUE(probe);
  Step(2);
  EXPECT_EQ(calls, "wake enable start update late disable destroy ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(SceneTest, ChildThatIsMovedAwayOutlivesADelayedDestruction) {
  const Handle<SceneObject> bat = SceneObject::Create("bat");
  const Handle<SceneObject> effect = SceneObject::Create("effect", bat.Get());
  bat->Destroy(0.5);
  // Half a second is 30 steps, so after 29 the bat is still there and its child can be moved out
  // in time.
  Step(29);
  ASSERT_TRUE(bat);
  effect->SetParent(nullptr);
  Step();
  EXPECT_FALSE(bat);
  EXPECT_EQ(Scene::Current().Find("effect"), effect.Get());
}

TEST_F(SceneTest, ReparentingKeepsEitherTheLocalOrTheWorldPose) {
  SceneObject& seat = SceneObject::Create();
  seat.SetLocalPosition({10, 0, 0});
  seat.SetLocalRotation(Euler({0, 90, 0}));
  seat.SetLocalScale(Vec3(2));
  SceneObject& fan = SceneObject::Create();
  fan.SetLocalPosition(kForward);

  // The seat turns by 90 degrees and doubles sizes, so the fan's local pose must change for its
  // world pose to stay. The matrix column checks turn and scale together: with the seat's scale
  // let through, its length would be 2.
  fan.SetParent(&seat, Keep::WorldPose);
  EXPECT_LT(glm::distance(fan.Position(), kForward), 1e-5f);
  EXPECT_LT(glm::distance(Vec3(fan.WorldMatrix()[2]), kForward), 1e-5f);

  fan.SetLocalPosition(kForward);
  // The seat moves by 1 along its own forward, which points along x, and its scale does not count:
  // 10 + 1 = 11. The fan's local distance of 1 is doubled by the seat, which makes 13.
  seat.Translate(kForward);
  EXPECT_LT(glm::distance(fan.Position(), Vec3(13, 0, 0)), 1e-5f);
  EXPECT_THROW(seat.SetParent(&fan), std::invalid_argument);

  fan.SetLocalRotation(QuatXyzw(0, 0, 0, 0));
  EXPECT_EQ(fan.LocalRotation(), kNoRotation);
}

TEST_F(SceneTest, NestedRoutinesGoOnInTheStepTheyEndAndPassExceptionsUp) {
  const RoutineHandle story = SceneObject::Create().Add<Probe>(calls).StartRoutine(Story());
  EXPECT_THAT(frames, ElementsAre(0));
  Step(5);
  EXPECT_THAT(frames, ElementsAre(0, 2, 3, 4));
  EXPECT_THAT(calls, testing::HasSubstr("caught"));
  EXPECT_EQ(errors.Take("tripped"), 1);
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(SceneTest, RoutineEndsWithItsHost) {
  Probe& host = SceneObject::Create().Add<Probe>(calls);
  host.StartRoutine(Story());
  host.Destroy();
  Step(5);
  EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(SceneTest, ConditionThatThrowsOrStopsItsRoutineEndsIt) {
  struct Condition : WaitCondition {
    bool KeepWaiting() override {
      act();
      // False means the wait is over, so the routine would run into the failure below if the act
      // had not ended it first.
      return false;
    }
    std::function<void()> act;
  } condition;
  const auto wait = [](WaitCondition& awaited) -> Routine {
    co_await awaited;
    ADD_FAILURE() << "The routine went on";
  };
  RoutineHandle routine;
  const std::function<void()> acts[] = {[] { throw std::runtime_error("tripped"); },
                                        [&] { routine.Stop(); }};
  for (const auto& act : acts) {
    condition.act = act;
    routine = SceneObject::Create().Add<Probe>(calls).StartRoutine(wait(condition));
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
  }
  EXPECT_EQ(errors.Take("tripped"), 1);
}

TEST_F(SceneTest, LoadingASceneSparesPersistentObjects) {
  const Handle<SceneObject> passing = SceneObject::Create();
  const Handle<SceneObject> manager = SceneObject::Create();
  manager->SetPersistent();
  Scene::Current().Register("Next", [] { SceneObject::Create("new"); });
  EXPECT_THROW(Scene::Current().Load("Other"), std::invalid_argument);
  Scene::Current().Load("Next");
  Step();
  EXPECT_FALSE(passing);
  EXPECT_THAT(Scene::Current().Roots(), ElementsAre(manager.Get(), Scene::Current().Find("new")));
}

}  // namespace
}  // namespace sweetspot
