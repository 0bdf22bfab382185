/*
 * Runs what follows the last ball of a level or the last life. A win celebrates, advances the
 * player's level and moves on; running out of lives offers a continue, and refusing it leads to
 * the lost level's ending. Each state starts its animations on entry and ties the pending steps to
 * itself, so that leaving it cancels them.
 */
#include "game/battle/states/level_end_states.h"

#include <algorithm>

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/util/list_extends.h"
#include "game/audio_helper.h"
#include "game/battle/levels.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/role/type_role_animation.h"
#include "game/stadium/type_screen_animation.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;

Stream<> PlayRole(const char* clip) {
  return MsgCenter::GAsObservable(ROLE_PLAY_ANIM_OBSERVABLE, clip, 1.f);
}

// Yields when the role is in its stance and the camera is back behind it.
Stream<> ReturnToPlate() {
  MsgCenter::N(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_BATTLE);
  return MsgCenter::GAsObservable(SCENE_CAM_ZOOM_OUT_0);
}

}  // namespace

void StateBattleWin::Enter(const std::any&) {
  const int next = ProxyPlayer::VOPlayer().level.Value() + 1;
  MsgCenter::N(SCENE_EFFECT_CHEER);
  // hitTimes is reported here because ChangeStateAfterWin sets it to 0.
  MsgCenter::N(DOT_FIGHT_WIN, next, Battle().hitTimes);
  MsgCenter::N(SCREEN_WIN, std::min(next, Levels::kLast));

  PlayRole(TypeRoleAnimation::CELEBRATE)
      .Pipe(SendMsgOnly(ROLE_PLAY_ANIM, TypeRoleAnimation::IDLE_BATTLE))
      .Do(ChangeStateAfterWin)
      .Delay(2s)
      .Subscribe([] {
        // Fight is entered directly, without Ready, which is where lives would be refilled.
        SwitchState(Battle().cfgCarIdLast != 0 ? TypeStateBattle::Car : TypeStateBattle::Fight);
      })
      .DisposeTo(*this);
}

void StateBattleWin::ChangeStateAfterWin() {
  ObservableValue<int>& level = ProxyPlayer::VOPlayer().level;
  level.Set(std::min(level.Value() + 1, Levels::kLast));

  VOBattleState& battle = Battle();
  // Must come before BeginLevel, which replaces cfg with the next level's row.
  battle.cfgLast = battle.cfg;
  // The level has already moved on, so the one just won is one lower: after winning level 4 the
  // value is 5, and CarAfter(4) picks the car.
  battle.cfgCarIdLast = Levels::CarAfter(level.Value() - 1);
  battle.hitTimes = 0;
  BeginLevel();
}

void StateBattleContinue::Enter(const std::any&) {
  AudioHelper::StopBg();
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_BGM_CONTINUE);
  GlobalHelper::OpenPanel(TypePanel::PanelContinue);
  MsgCenter::N(SCREEN_ANIM, TypeScreenAnimation::CONTINUE);

  MsgCenter::AAsNoParamObervable(BATTLE_UI_CONTINUE_NO, this)
      .Subscribe([] { SwitchState(TypeStateBattle::Over); })
      .DisposeTo(*this);
  // The life is granted before the fight resumes, because a miss there with 0 lives leads straight
  // back here.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_CONTINUE_YES, this)
      .SelectMany(ReturnToPlate)
      .Do([] { Battle().life.Set(1); })
      .Subscribe([] { SwitchState(TypeStateBattle::Fight); })
      .DisposeTo(*this);
  MsgCenter::N(BATTLE_UI_HIDE_OR_SHOW, false);
}

// Undoes what Enter did to the music and the battle UI, whichever answer was given. Clear does not
// come through here.
void StateBattleContinue::Exit() {
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_BGM_LOBBY, AudioType::eBgm);
  MsgCenter::N(BATTLE_UI_HIDE_OR_SHOW, true);
  AbsStateBattle::Exit();
}

void StateBattleOver::Enter(const std::any&) {
  const char* dismay = ListExtends::RandomGet(TypeRoleAnimation::LOSE);
  const int level = ProxyPlayer::VOPlayer().level.Value();
  // Read on entry, so the lobby button restores the role the player had at that moment.
  const int ownRole = ProxyPlayer::VOPlayer().roleCfgId.Value();
  AudioHelper::StopBg();
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_BATTLE_LOSE);

  // The role gives up, and the crowd changes behind the panel.
  Streams::Timer(1s)
      .Pipe(SendMsgOnly(SCREEN_EMPTY))
      .SelectMany([dismay] { return PlayRole(dismay); })
      .SelectMany([] { return PlayRole(ListExtends::RandomGet(TypeRoleAnimation::LOSE_RANDOM)); })
      .Do([] { GlobalHelper::OpenPanel(TypePanel::PanelBattleLose); })
      .Pipe(SendMsgOnly(DOT_FIGHT_FAIL_SHOW, level))
      .Delay(1s)
      .Subscribe([] { MsgCenter::N(SCENE_CHANG_AUDIENCES); })
      .DisposeTo(*this);

  // The level was not advanced, so Ready with true starts the same one again with full lives.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_TRYAGAIN, this)
      .SelectMany(ReturnToPlate)
      .Subscribe([] { SwitchState(TypeStateBattle::Ready, true); })
      .DisposeTo(*this);

  // A role that was lent for a try is given back.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_LOBBY, this)
      .Subscribe([ownRole] {
        MsgCenter::N(ROLE_SKIN_ADS_CHANGE, ownRole);
        MsgCenter::N(UI_GAME_STATE_SWTICH_TO_LOBBY);
        AudioHelper::PlayByCfg(AudioIndex::AUDIO_BGM_LOBBY, AudioType::eBgm);
      })
      .DisposeTo(*this);
}

}  // namespace sweetspot
