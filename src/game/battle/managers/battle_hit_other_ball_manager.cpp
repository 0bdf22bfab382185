/*
 * Turns ball hits into currency: one shared stream of hit results is split by kind, and the amount
 * comes from the ball's own settings row.
 */
#include "game/battle/managers/battle_hit_other_ball_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "game/battle/vo_battle_ball_fire.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"

namespace sweetspot {

void BattleHitOtherBallManager::Reset() {
  const auto hits =
      MsgCenter::AAsObservable<VOBattleBallFire>(TypeMsgIds::BATTLE_BALL_HIT_RESULT, this).Share();
  // The subscription keeps a reference to the purse, which must outlive it. A gold ball whose
  // param is 5 adds 5 to gold.
  const auto payInto = [&](Counter& purse, TypeBattleBall kind, const char* traceName) {
    hits.Where(IsOfKind(kind))
        .Pipe(LogW::Traced(traceName))
        .Subscribe([&purse](const VOBattleBallFire& ball) { purse.Add(ball.ballCfg->param); })
        .DisposeTo(*this);
  };
  payInto(ProxyPlayer::VOPlayer().gold, TypeBattleBall::Gold, "Result hit Gold Ball");
  payInto(ProxyPlayer::VOPlayer().energy, TypeBattleBall::Energy, "Result hit Energy Ball");
  // An evil ball pays nothing; its hit is just logged.
  hits.Where(IsOfKind(TypeBattleBall::Evil))
      .Pipe(LogW::SubscribeToLog("Result hit Evil Ball"))
      .DisposeTo(*this);
}

}  // namespace sweetspot
