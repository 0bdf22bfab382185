#include "game/battle/managers/battle_hit_other_ball_manager.h"

#include "framework/bus/msg_center.h"
#include "game/battle/vo_battle_ball_fire.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"

namespace sweetspot {

void BattleHitOtherBallManager::Reset() {
  MsgCenter::AAsObservable<VOBattleBallFire>(TypeMsgIds::BATTLE_BALL_HIT_RESULT, this)
      .Subscribe([](const VOBattleBallFire& ball) {
        VOPlayer& player = ProxyPlayer::VOPlayer();
        if (ball.Kind() == TypeBattleBall::Gold) player.gold.Add(ball.ballCfg->param);
        if (ball.Kind() == TypeBattleBall::Energy) player.energy.Add(ball.ballCfg->param);
      })
      .DisposeTo(*this);
}

}  // namespace sweetspot
