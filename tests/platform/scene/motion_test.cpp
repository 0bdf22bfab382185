/*
 * Moves objects by clips, tweens and particle emitters and checks where they stand after a number
 * of steps, then checks the camera's projections. At normal time scale a step is a sixtieth of a
 * second, and the expected values follow from that.
 */
#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/particle_emitter.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/motion/tween.h"
#include "platform/scene/scene.h"
#include "support/device_test.h"

namespace sweetspot {
namespace {

class Motion : public DeviceTest {
 protected:
  SceneObject& body = SceneObject::Create("body");
  SceneObject& arm = SceneObject::Create("arm", &body);
};

TEST_F(Motion, ClipFollowsItsSpeedAndTheNextClipPutsItsPartsBack) {
  const ClipTrack raise{"arm", TrackKind::Position, {{0, Vec4(0)}, {1, Vec4(0, 4, 0, 0)}}};
  const ClipSet clips{
      .clips = {{"swing", 1, false, {raise}}, {"wave", 1, true, {raise}}, {"idle", 1}}};
  // Set before any clip plays, as this is the position to which the arm must return.
  arm.SetLocalPosition(kRight);
  ClipPlayer& player = body.Add<ClipPlayer>(std::make_shared<ClipSet>(clips));

  player.SetSpeed("swing", 2);
  player.Play("swing");
  Step(15);
  // 15 steps at double speed are 0.5 seconds of the clip, half of the way to 4.
  EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-4);
  Step(60);
  EXPECT_EQ(arm.LocalPosition().y, 4);
  EXPECT_EQ(player.Playing(), "");

  player.Play("wave");
  Step(75);
  // 75 steps are 1.25 seconds; the looping clip has begun again and stands at 0.25.
  EXPECT_NEAR(arm.LocalPosition().y, 1, 1e-4);
  player.Play("idle");
  // The idle clip moves nothing, and Play alone, without a step, puts the arm back.
  EXPECT_EQ(arm.LocalPosition(), kRight);
  EXPECT_THROW(player.Play("dance"), std::invalid_argument);
}

TEST_F(Motion, SequenceRunsOnTheScaledClockAndDiesWithItsObject) {
  int completions = 0;
  const auto there = [&](SceneObject& object) {
    return Tween::Sequence()
        .Append(Tween::Move(object, kUp, 0.3))
        .Append(Tween::Move(object, kRight, 0.2))
        .OnComplete([&] { ++completions; });
  };
  SceneObject& doomed = SceneObject::Create();
  there(body);
  const Tween cut = there(doomed);
  doomed.Destroy();
  Clock::SetTimeScale(0.5);
  // At half speed 36 steps are 0.3 seconds, the end of the first move. The sequence's 0.5 seconds
  // take 60 steps, so it must not complete at step 59.
  Step(36);
  EXPECT_LT(glm::distance(body.Position(), kUp), 1e-5f);
  Step(23);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(body.Position(), kRight);
  // The destroyed object's sequence would have made it 2.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(cut.IsPlaying());
}

TEST_F(Motion, OverlappingShakesLeaveNoOffset) {
  body.SetLocalPosition(kUp);
  const Tween first = Tween::Shake(body, 0.4, {.strength = 0.3f, .vibrato = 20});
  Step(3);
  EXPECT_NE(body.Position(), kUp);
  // Starts while the body is off its place, so taking the present position as the one to return to
  // would leave an offset.
  Tween::Shake(body, 0.4, {.strength = 0.3f, .vibrato = 20});
  Step(3);
  first.Complete();
  Step(30);
  EXPECT_EQ(body.Position(), kUp);
}

TEST_F(Motion, TailStaysBehindAndABurstComesAgainWithEachShowing) {
  auto& tail = body.Add<ParticleEmitter>(
      EmitterSettings{.loops = true, .rate = 120, .worldSpace = true, .speed = {0, 0}});
  auto& sparks =
      arm.Add<ParticleEmitter>(EmitterSettings{.bursts = {{0, 9}}, .life = {0.1f, 0.1f}});
  for (int i = 1; i <= 10; ++i) {
    body.SetLocalPosition(kRight * float(i));
    Step();
  }
  // A rate of 120 gives 2 particles a step, and without speed in world space they stay where the
  // body was.
  EXPECT_NEAR(tail.Particles().size(), 20, 1);
  EXPECT_NEAR(tail.Particles().front().position.x, 1, 1e-4);
  // The burst lived for 0.1 seconds, or 6 steps.
  EXPECT_TRUE(sparks.Particles().empty());

  arm.SetActive(false);
  arm.SetActive(true);
  Step(2);
  EXPECT_EQ(sparks.Particles().size(), 9u);
}

TEST_F(Motion, CameraProjectsBothWaysAndKeepsItsWidthOnANarrowScreen) {
  body.SetLocalPosition({1, 2, -9});
  body.SetLocalRotation(Euler({10, 20, 0}));
  const Camera& camera = body.Add<Camera>();
  const Vec3 edge = camera.ScreenToWorld({640, 480, 20});
  EXPECT_LT(glm::distance(camera.WorldToScreen(edge), Vec3(640, 480, 20)), 1e-2f);

  device.SetScreen({540, 1200});
  // The point from the right edge of the first screen lies on the right edge of the narrow one,
  // whose aspect is 540 / 1200 = 0.45.
  EXPECT_NEAR(camera.WorldToScreen(edge).x, 540, 1e-2);
  const Vec4 clip = camera.ProjectionMatrix(0.45f) * camera.ViewMatrix() * Vec4(edge, 1);
  EXPECT_NEAR(clip.x / clip.w, 1, 1e-4);
}

}  // namespace
}  // namespace sweetspot
