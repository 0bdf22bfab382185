/*
 * Keeps the combo count and reports it after every checked swing. A hit passes through OnHit,
 * which starts the effects and raises the count; a ball that ends its route unhit sets it to 0.
 */
#include "game/battle/managers/battle_hit_center_manager.h"

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/battle/battle_ball.h"

namespace sweetspot {

using namespace TypeMsgIds;

void BattleHitCenterManager::Reset() {
  MsgCenter::AAsObservable<VOBattleHitResult>(BATTLE_CHECK_BALL_HIT_RESULT, this)
      .Select([this](const VOBattleHitResult& result) {
        // OnHit runs before the count is read, so the message includes this hit: from 2, a hit
        // reports 3, while a Loss reports 2 again.
        if (result.hitType != TypeBallHit::Loss) OnHit(result);
        return comboHitCount_;
      })
      .Pipe(SendMsgSelect(ROLE_COMBO_CHANGE))
      .Delay(0.1s)
      .Pipe(SendMsgSelect(SCEHE_HIT_AREA_SCALE_CHANGE))
      .Pipe(LogW::SubscribeToLog("after hit ball"))
      .DisposeTo(*this);

  // A swing that misses keeps the combo; a ball that goes past ends it.
  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_CURRNET_ROUTE_END, this)
      .Where([](const VOBattleBallFire& ball) { return !ball.IsHit(); })
      .Do([this] { comboHitCount_ = 0; })
      .Pipe(SendMsgOnly(ROLE_COMBO_CHANGE, 0))
      .Pipe(SendMsgOnly(SCEHE_HIT_AREA_SCALE_CHANGE, 0))
      .Pipe(LogW::SubscribeToLog("hit center current ball route end"))
      .DisposeTo(*this);
}

void BattleHitCenterManager::OnHit(const VOBattleHitResult& result) {
  if (result.ball->vo.Kind() != TypeBattleBall::Evil) {
    if (result.hitType == TypeBallHit::Critical) {
      MsgCenter::N(SCENE_EFFECT_HIT_CRITCAL);
      MsgCenter::N(SCENE_CAMERA_SHAKE);
    }
    // The count is raised last, so the first hit of a combo sees 0 and shows no combo effect; the
    // second sees 1 and does.
    if (comboHitCount_ > 0) MsgCenter::N(SCENE_EFFECT_HIT_COMBO);
  }
  MsgCenter::N(SCENE_EFFECT_HIT_NORMAL);
  ++comboHitCount_;
}

}  // namespace sweetspot
