/*
 * Gates the role's swings with one flag. A try to fire passes on while the flag is true; the
 * checked result then lowers it, plays the matching clip and raises it again when the clip's
 * stream yields.
 */
#include "game/battle/managers/battle_role_manager.h"

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/battle/battle_ball.h"
#include "game/battle/battle_manager.h"
#include "game/role/type_role_animation.h"
#include "settings/global_tables.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;

Stream<> PlaySwing(const VOBattleHitResult& result) {
  return result.hitType == TypeBallHit::Loss
             ? MsgCenter::GAsObservable(ROLE_PLAY_ANIM_OBSERVABLE, TypeRoleAnimation::MISS,
                                        GlobalRemoteSetting::ANIM_MISS_SPEED_())
             : MsgCenter::GAsObservable(ROLE_PLAY_ANIM_OBSERVABLE, TypeRoleAnimation::FIRE, 1.f);
}

}  // namespace

void BattleRoleManager::Reset() {
  // A swing cut off before its clip yielded would have left this false and blocked further swings.
  roleFireComplete_ = true;

  MsgCenter::AAsNoParamObervable(BATTLE_STATE_TRY_FIRE, this)
      .Where(
          [this] { return CanSwing() && BattleManager::Inst().voBattleState->life.Value() >= 0; })
      .Pipe(SendMsgSelect(BATTLE_ROLE_FIRE))
      .Pipe(LogW::SubscribeToLog("Role try to Hit Ball"))
      .DisposeTo(*this);

  // The flag falls before the clip is requested, so a result that arrives during the clip is
  // dropped and does not restart the animation.
  MsgCenter::AAsObservable<VOBattleHitResult>(BATTLE_CHECK_BALL_HIT_RESULT, this)
      .Where([this] { return CanSwing(); })
      .Do([this] { roleFireComplete_ = false; })
      .SelectMany(PlaySwing)
      .Pipe(SendMsgOnly(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_BATTLE))
      .Pipe(LogW::Traced("role animation after hit ball"))
      .Subscribe([this] { roleFireComplete_ = true; })
      .DisposeTo(*this);
}

}  // namespace sweetspot
