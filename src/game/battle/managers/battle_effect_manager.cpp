#include "game/battle/managers/battle_effect_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "game/audio_helper.h"
#include "game/battle/battle_effect_center.h"
#include "game/battle/vo_battle_ball_fire.h"
#include "game/game_params.h"
#include "game/stadium/props.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;

constexpr float kCriticalTimeScale = 0.01f;
constexpr float kNormalTimeScale = 0.07f;
constexpr double kDisappearSeconds = 0.7;
constexpr int kCoinsInAFlight = 5;

struct Reward {
  TypeBattleBall ball;
  TypeBattleEffectCenter type;
  MsgId askForCounter;
  const char* coin;
  int sound;
};

constexpr Reward kRewards[] = {
    {TypeBattleBall::Gold, TypeBattleEffectCenter::Gold, BATTLE_UI_GET_GOLD_WORLD_POS,
     "Ball/BQ_qiu_jianglibi", AudioIndex::BATTLE_HIT_BALL_GOLD},
    {TypeBattleBall::Energy, TypeBattleEffectCenter::Energy, BATTLE_UI_GET_ENERGY_WORLD_POS,
     "Ball/BQ_qiu_jiangliqiu", AudioIndex::BATTLE_HIT_BALL_CHIP},
};

void FlyCoins(const Reward& reward) {
  const Vec3 counter = MsgCenter::G<Vec3>(reward.askForCounter);
  const Vec3 hitCenter = MsgCenter::G<Vec3>(SCENE_GET_FIRE_CENTER_POS);
  BattleEffectCenter::Create(reward.type, hitCenter, counter, kCoinsInAFlight, reward.coin);
  AudioHelper::PlayByCfg(reward.sound);
}

void ShowHit(const VOBattleBallFire& ball) {
  if (ball.Kind() == TypeBattleBall::Evil) {
    MsgCenter::N(BATTLE_UI_EFFECT_EVIL);
    AudioHelper::PlayByCfg(AudioIndex::BATTLE_HIT_BALL_EVIL);
  }
  if (ball.hitType == TypeBallHit::Critical && ball.IsNormal()) {
    MsgCenter::N(SCENE_SLOW_MOTION, kCriticalTimeScale);
  }
  if (ball.hitType == TypeBallHit::Normal) MsgCenter::N(SCENE_SLOW_MOTION, kNormalTimeScale);
  for (const Reward& reward : kRewards) {
    if (ball.Kind() == reward.ball) FlyCoins(reward);
  }
}

void ShowMiss(const VOBattleBallFire& ball) {
  MsgCenter::N(ball.IsNormal() ? SCENE_CRASH_FENCE : SCENE_SHAKE_FENCE);
  Props::Spawn(GameParams::EFFECT_BALL_DISAPPEAR, ball.position).Destroy(kDisappearSeconds);
}

}  // namespace

void BattleEffectManager::Reset() {
  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_CURRNET_ROUTE_END, this)
      .Where([](const VOBattleBallFire& ball) { return !ball.IsHit(); })
      .Pipe(LogW::Traced("Add Ball Dispear Effect"))
      .Subscribe(ShowMiss)
      .DisposeTo(*this);
  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_HIT_RESULT, this)
      .Subscribe(ShowHit)
      .DisposeTo(*this);
}

}  // namespace sweetspot
