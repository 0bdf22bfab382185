/*
 * Couples a ball's flight with the model that shows it. Step moves the flight first and then
 * copies its position to the model, and FlyRout swaps the flight while the model stays. The ball
 * can outlive its model, so the handle is checked before it is used.
 */
#include "game/battle/battle_ball.h"

#include <utility>

#include "framework/util/game_object_extends.h"
#include "framework/util/list_extends.h"
#include "game/stadium/auto_rotate.h"
#include "game/stadium/props.h"
#include "platform/core/clock.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

constexpr Vec3 kNowhere{1000, 1000, 1000};

BallFlight Along(const auto& route) { return {route.points, route.speed}; }

}  // namespace

// The order of the members matters: the flight reads vo, and the model needs the flight's
// position.
BattleBall::BattleBall(VOBattleBallFire fired)
    : vo(std::move(fired)),
      flight_(Along(CurvesFireSettings::At(vo.routCfgId))),
      model_(Props::Spawn(vo.ballAb, flight_.Position())) {
  GameObjectExtends::SetChildrenLayer(*model_, Props::kActorLayer);
  model_->Add<AutoRotate>();
  AddBallTail(*model_);
}

void BattleBall::Step() {
  spin_ += static_cast<float>(Clock::DeltaTime());
  flight_.Step(Clock::TimeScale());
  if (!model_) return;
  model_->SetPosition(flight_.Position());
  model_->Rotate(kRight, spin_);
}

void BattleBall::FlyRout() {
  const int id = ListExtends::RandomGet(CurvesStrikeSettings::GetIds());
  // The new flight starts with progress 0 at the first point of the strike route, at that route's
  // own speed.
  flight_ = Along(CurvesStrikeSettings::At(id));
}

void BattleBall::Dispose() { Props::Discard(model_); }

Vec3 BattleBall::Position() const { return model_ ? model_->Position() : kNowhere; }

void AddBallTail(SceneObject& ball) {
  Props::Pin(Props::Spawn(GlobalSetting::BALL_TAIL_EFFECT_(), ball.Position()), &ball);
}

}  // namespace sweetspot
