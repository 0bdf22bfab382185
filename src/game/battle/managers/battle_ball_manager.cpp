#include "game/battle/managers/battle_ball_manager.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/battle/levels.h"
#include "platform/scene/scene_object.h"
#include "settings/global_tables.h"

namespace sweetspot {

using namespace TypeMsgIds;

namespace {

std::string_view NameOf(TypeBallHit hit) {
  switch (hit) {
    case TypeBallHit::Normal:
      return "Normal";
    case TypeBallHit::Critical:
      return "Critical";
    case TypeBallHit::Loss:
      break;
  }
  return "Loss";
}

}  // namespace

void BattleBallManager::Reset() {
  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_FIRE, this)
      .SelectMany([this](const VOBattleBallFire& vo) { return FireBall(vo); })
      .Pipe(LogW::SubscribeToLog("Fire Ball Complete"))
      .DisposeTo(*this);

  MsgCenter::AAsObservable<Unit>(BATTLE_ROLE_FIRE, this)
      .Subscribe([this] { Swing(); })
      .DisposeTo(*this);

  // A special ball that is hit vanishes, and flies the rest of its fire route unseen.
  hitSpecialBalls_.Delay(0.1s)
      .Where([](const std::shared_ptr<BattleBall>& hit) { return static_cast<bool>(hit->Model()); })
      .Subscribe([](const std::shared_ptr<BattleBall>& hit) { hit->Model()->SetActive(false); })
      .DisposeTo(*this);

  Streams::EveryFrame()
      .Select([this] { return CheckIsInCircle(); })
      .DistinctUntilChanged()
      .Pipe(SendMsgSelect(SCENE_HIT_AREA_BRIGHT_OR_NOT))
      .Subscribe()
      .DisposeTo(*this);

  MsgCenter::AAsObservable<int>(SCEHE_HIT_AREA_SCALE_CHANGE, this)
      .Pipe(LogW::Traced("change hit radius"))
      .Subscribe([this](int combo) { ResetHitRadius(combo); })
      .DisposeTo(*this);

  hitCenter_ = MsgCenter::G<Vec3>(SCENE_GET_FIRE_CENTER_POS);
  ResetHitRadius(0);
}

TypeBallHit BattleBallManager::CheckHitBallResult() const {
  const float distance = BallDistance();
  if (distance <= hitCriticalRadius_) return TypeBallHit::Critical;
  return distance <= hitNormalRadius_ ? TypeBallHit::Normal : TypeBallHit::Loss;
}

float BattleBallManager::CheckIsInCircle() const {
  const float expansion = static_cast<float>(GlobalRemoteSetting::BATTLE_HINT_EXPASION_()) / 100;
  return std::max(0.f, 1 - BallDistance() / (hitNormalRadius_ * (1 + expansion)));
}

Stream<> BattleBallManager::FireBall(const VOBattleBallFire& vo) {
  const auto ball = ballCurrent_ = std::make_shared<BattleBall>(vo);

  // A ball takes two steps a frame, first this one and then the one that the caller follows.
  // This one belongs to the ball, and so the ball reaches the end of its route, and reports it,
  // even after the battle's end.
  Streams::EveryFrame()
      .Do([ball] { ball->Step(); })
      .Where([ball] { return ball->Flight().HasEnded(); })
      .Take(1)
      .Pipe(LogW::Traced("current ball route end"))
      .Subscribe([ball] {
        ball->vo.position = ball->Position();
        MsgCenter::N(BATTLE_BALL_CURRNET_ROUTE_END, ball->vo);
        ball->Dispose();
      })
      .DisposeTo(*ball->Model());

  // The second step stops with its follower, at the end of the battle or once the model is gone.
  return Streams::EveryFrame()
      .Do([ball] { ball->Step(); })
      .Where([ball] { return !ball->Model(); })
      .Take(1);
}

void BattleBallManager::Swing() {
  const TypeBallHit result = CheckHitBallResult();
  LogW::Info("Check hit ball result:{0} ", NameOf(result));
  MsgCenter::N(BATTLE_CHECK_BALL_HIT_RESULT, VOBattleHitResult{result, ballCurrent_});
  if (result == TypeBallHit::Loss) return;

  const std::shared_ptr<BattleBall> ball = std::exchange(ballCurrent_, nullptr);
  LogW::Warning("remove ball current");
  ball->vo.hitType = result;
  if (ball->vo.IsNormal()) ball->FlyRout();
  LogW::Info("BalleHit result:");
  MsgCenter::N(BATTLE_BALL_HIT_RESULT, ball->vo);
  if (!ball->vo.IsNormal()) hitSpecialBalls_.Next(ball);
}

void BattleBallManager::ResetHitRadius(int combo) {
  const std::vector<int>& normal = GlobalRemoteSetting::BATTLE_CIRCLE_R1_();
  const int step = std::min(combo, static_cast<int>(normal.size()) - 1);
  hitNormalRadius_ = Levels::AtCombo(normal, step);
  hitCriticalRadius_ = Levels::AtCombo(GlobalRemoteSetting::BATTLE_CIRCLE_R2_(), step);
}

float BattleBallManager::BallDistance() const {
  return ballCurrent_ ? glm::distance(ballCurrent_->Position(), hitCenter_)
                      : std::numeric_limits<float>::infinity();
}

}  // namespace sweetspot
