/*
 * Answers what happens to a ball with effects, sounds and slow motion. Reset subscribes to two bus
 * messages: the end of a route, which is shown as a miss if the ball was not hit, and the result
 * of a hit. Hits are split by the kind of ball into branches for evil, gold and energy, and the
 * slow motion is decided beside them. The balls themselves are left unchanged.
 */
#include "game/battle/managers/battle_effect_manager.h"

#include "framework/bus/rx_msg_center_extends.h"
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
  const char* traceName;
};

constexpr Reward kRewards[] = {
    {TypeBattleBall::Gold, TypeBattleEffectCenter::Gold, BATTLE_UI_GET_GOLD_WORLD_POS,
     "Ball/BQ_qiu_jianglibi", AudioIndex::BATTLE_HIT_BALL_GOLD, "Effect Gold Fly"},
    {TypeBattleBall::Energy, TypeBattleEffectCenter::Energy, BATTLE_UI_GET_ENERGY_WORLD_POS,
     "Ball/BQ_qiu_jiangliqiu", AudioIndex::BATTLE_HIT_BALL_CHIP, "Effect Energy Fly"},
};

// The coins leave from the hit centre, not from the ball. Both positions are asked for at the
// moment of the hit, so they are never stale from an earlier one.
void FlyCoins(const Reward& reward) {
  const Vec3 counter = MsgCenter::G<Vec3>(reward.askForCounter);
  const Vec3 hitCenter = MsgCenter::G<Vec3>(SCENE_GET_FIRE_CENTER_POS);
  BattleEffectCenter::Create(reward.type, hitCenter, counter, kCoinsInAFlight, reward.coin);
  AudioHelper::PlayByCfg(reward.sound);
}

// A critical hit on a special ball starts no slow motion.
bool SlowsTime(const VOBattleBallFire& ball) {
  return ball.hitType == TypeBallHit::Normal || ball.IsNormal();
}

// Works on what SlowsTime lets through: a normal hit on a gold ball gives 0.07, a critical hit on
// a normal ball 0.01, and a critical hit on a gold ball never gets here.
float SlowedTimeScale(const VOBattleBallFire& ball) {
  return ball.hitType == TypeBallHit::Critical ? kCriticalTimeScale : kNormalTimeScale;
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

  // Share feeds all the branches below from one bus subscription.
  const auto hits =
      MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_HIT_RESULT, this).Share();
  hits.Where(IsOfKind(TypeBattleBall::Evil))
      .Pipe(SendMsgOnly(BATTLE_UI_EFFECT_EVIL))
      .Pipe(AudioHelper::DoAudio(AudioIndex::BATTLE_HIT_BALL_EVIL))
      .Pipe(LogW::SubscribeToLog("Battle Effect Evil"))
      .DisposeTo(*this);
  hits.Where(SlowsTime)
      .Select(SlowedTimeScale)
      .Pipe(SendMsgSelect(SCENE_SLOW_MOTION))
      .Pipe(LogW::SubscribeToLog("Battle Effect SlowMotion"))
      .DisposeTo(*this);
  // The handlers keep a reference to their reward after the loop. It stays valid because it is
  // bound to an element of kRewards, which lives as long as the program.
  for (const Reward& reward : kRewards) {
    hits.Where(IsOfKind(reward.ball))
        .Pipe(LogW::Traced(reward.traceName))
        .Subscribe([&reward] { FlyCoins(reward); })
        .DisposeTo(*this);
  }
}

}  // namespace sweetspot
