/*
 * Plays the batter one call at a time: each Play either lets the driver take one step or swings.
 * When a new ball appears, its flight is simulated ahead to find the frame nearest the hit centre,
 * and a random timing error is added. That count then runs down to the swing.
 */
#include "playtest/batter.h"

#include <cmath>

#include "game/battle/managers/battle_ball_manager.h"
#include "game/battle/managers/battle_guid_manager.h"
#include "platform/device/headless_device.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

void Batter::Play() {
  if (BattleGuidManager::Inst().IsShowing()) {
    framesToSwing_.reset();
    Swing();
    return;
  }
  const BattleBall* ball = BattleBallManager::Inst().BallCurrent();
  // The model tells a new ball from the one already judged, so each gets one decision and at most
  // one swing.
  if (ball && ball->Model() && ball->Model() != watched_) {
    watched_ = ball->Model();
    framesToSwing_.reset();
    if (swings && (hitsEvilBalls || ball->vo.Kind() != TypeBattleBall::Evil)) {
      framesToSwing_ = *FramesToSweetSpot() + DrawErrorInFrames();
    }
  }
  // A count of 3 gives three steps and then the swing. An error that makes the count negative
  // swings at once.
  if (!framesToSwing_ || (*framesToSwing_)-- > 0) {
    driver_.Step();
    return;
  }
  framesToSwing_.reset();
  Swing();
}

std::optional<int> Batter::FramesToSweetSpot() {
  const BattleBallManager& balls = BattleBallManager::Inst();
  if (!balls.BallCurrent() || !balls.BallCurrent()->Model()) return std::nullopt;

  BallFlight flight = balls.BallCurrent()->Flight();
  std::pair nearest{glm::distance(flight.Position(), balls.HitCenter()), 0};
  for (int frame = 1; !flight.HasEnded(); ++frame) {
    flight.Step(1);
    flight.Step(1);
    // Pairs compare by distance first and then by frame, so the earlier of two equal distances
    // wins.
    nearest = std::min(nearest, {glm::distance(flight.Position(), balls.HitCenter()), frame});
  }
  return nearest.second;
}

void Batter::Swing() {
  const ScreenSize screen = driver_.Phone().Screen();
  driver_.TapAt(Vec2(screen.width, screen.height) / 2.0f);
}

// The sum of twelve uniform draws is as good as normal.
int Batter::DrawErrorInFrames() {
  // Twelve draws from 0 to 1 have a mean of 6 and a variance of 1, so starting at -6 gives a mean
  // of 0 and a deviation of 1.
  double normal = -6;
  for (int i = 0; i < 12; ++i) normal += random_.Float(0, 1);
  return static_cast<int>(std::lround(normal * timingError.count() * Clock::kStepsPerSecond));
}

}  // namespace sweetspot
