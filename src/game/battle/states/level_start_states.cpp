/*
 * Leads the player into a level: the tutorial page if it is still unconfirmed, then the ready
 * animation, then the fight. Tutor hands over to Ready with true, which makes it refill the lives
 * and begin the level.
 */
#include "game/battle/states/level_start_states.h"

#include "framework/bus/msg_center.h"
#include "game/audio_helper.h"
#include "game/player/proxy_player.h"
#include "game/role/type_role_animation.h"
#include "game/stadium/type_screen_animation.h"
#include "settings/global_tables.h"

namespace sweetspot {

using namespace TypeMsgIds;

void StateBattleTutor::Enter(const std::any&) {
  ObservableValue<bool>& done = ProxyPlayer::VOPlayer().isBattleTutor;
  if (done.Value()) {
    SwitchState(TypeStateBattle::Ready, true);
    return;
  }

  MsgCenter::N(BATTLE_UI_TUTOR_INDEX, kBattleTutorPage);
  // The captured reference is to the player's own value, not to a local, so it stays usable after
  // Enter returns.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_TUTOR_OK_1, this)
      .Where([&done] { return !done.Value(); })
      .Do([&done] { done.Set(true); })
      .Subscribe([] { SwitchState(TypeStateBattle::Ready, true); })
      .DisposeTo(*this);
}

void StateBattleReady::Enter(const std::any& isReborn) {
  MsgCenter::N(BATTLE_UI_TUTOR_INDEX, kNoTutorPage);
  MsgCenter::N(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_BATTLE);
  MsgCenter::N(ROLE_COMBO_CHANGE, 0);
  // any_cast throws if the parameter is empty or not a bool, so every switch to Ready must pass
  // one. The car stage passes false, because the win has already begun the level.
  if (std::any_cast<bool>(isReborn)) {
    Battle().life.Set(GlobalRemoteSetting::PLAYER_HEALTH_());
    BeginLevel();
  }
  MsgCenter::N(SCEHE_HIT_AREA_SCALE_CHANGE, 0);

  AudioHelper::PlayByCfg(AudioIndex::BATTLE_READY_GO);
  MsgCenter::GAsObservable(SCREEN_ANIM_OBSERVABLE, TypeScreenAnimation::READY_GO)
      .Subscribe([] { SwitchState(TypeStateBattle::Fight); })
      .DisposeTo(*this);
  MsgCenter::N(BATTLE_UI_HIDE_OR_SHOW, true);
}

}  // namespace sweetspot
