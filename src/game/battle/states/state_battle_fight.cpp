/*
 * Drives the exchange of balls and taps. DoEnter subscribes to taps, hits, misses and the
 * remaining balls, then fires the first ball; from there each result schedules the next one or a
 * change of state. Pending shots belong to the state, so leaving it cancels them. Score and lives
 * live in the shared battle state and survive a trip through Cheer or Continue.
 */
#include "game/battle/states/state_battle_fight.h"

#include <utility>

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/util/list_extends.h"
#include "game/audio_helper.h"
#include "game/battle/battle_manager.h"
#include "game/battle/levels.h"
#include "game/battle/vo_battle_ball_fire.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/stadium/type_screen_animation.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;

constexpr int kCriticalsToCheer = 3;
constexpr int kFramesToCheer = 60;

// These guides hold the first ball in the hit area, and no tap swings before they have.
bool WaitsForGuide(const VOBattleState& battle) {
  return !battle.isGuided &&
         (battle.Guide() == TypeBattleGuid::Normal || battle.Guide() == TypeBattleGuid::Gold);
}

void ShowHitArea(bool shown) {
  // Sent both when showing and hiding; 0 is below the 0.8 at which BattleGuidManager starts a
  // guide.
  MsgCenter::N(SCENE_HIT_AREA_BRIGHT_OR_NOT, 0.f);
  MsgCenter::N(SCENE_HIT_AREA_SHOW_OR_HIDE, shown ? 1.f : 0.f);
}

void ShowStatus() { MsgCenter::N(SCREEN_STATUS, BattleManager::Inst().voBattleState); }

}  // namespace

void StateBattleFight::Enter(const std::any&) {
  const int page = Battle().cfg->tutor;
  ObservableValue<int>& highestSeen = ProxyPlayer::VOPlayer().tutorIndex;
  // Page 0 means there is nothing to introduce. With tutorIndex at 2, a row asking for page 2
  // starts at once, while page 3 is shown and stored as seen before the player closes it.
  if (page == 0 || highestSeen.Value() >= page) {
    DoEnter();
    return;
  }

  // A new family of routes is introduced before its first ball.
  highestSeen.Set(page);
  // A second DoEnter would double the subscriptions and fire an extra ball, hence the limit of
  // one.
  MsgCenter::GAsObservable(BATTLE_UI_ROUTE_INDEX, page)
      .Take(1)
      .Subscribe([this] { DoEnter(); })
      .DisposeTo(*this);
}

void StateBattleFight::Exit() {
  ShowHitArea(false);
  AbsStateBattle::Exit();
}

void StateBattleFight::DoEnter() {
  cfgLevel_ = &Levels::Row(ProxyPlayer::VOPlayer().level.Value());
  ShowHitArea(true);

  // Taps are counted after the lock but before the guide check, so a tap made while waiting for a
  // guide adds to hitTimes without swinging.
  MsgCenter::AAsObservable<Unit>(BATTLE_UI_FIRE, this)
      .Where([] { return !Battle().isLockForStrick; })
      .Do([] { ++Battle().hitTimes; })
      .Where([] { return !WaitsForGuide(Battle()); })
      .Subscribe([] { MsgCenter::N(BATTLE_STATE_TRY_FIRE); })
      .DisposeTo(*this);

  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_HIT_RESULT, this)
      .Subscribe([this](const VOBattleBallFire& ball) { OnHit(ball); })
      .DisposeTo(*this);

  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_CURRNET_ROUTE_END, this)
      .Where([](const VOBattleBallFire& ball) { return !ball.IsHit(); })
      .Subscribe([this](const VOBattleBallFire& ball) { OnMiss(ball); })
      .DisposeTo(*this);

  // The level is won a second after its last ball.
  Battle()
      .restBalls.Where([](int left) { return left <= 0; })
      .Delay(1s)
      .Subscribe([] { SwitchState(TypeStateBattle::Win); })
      .DisposeTo(*this);

  ShowStatus();
  // Comes last, so that the subscriptions above are in place for this ball's result.
  FireOneBall();
}

void StateBattleFight::OnHit(const VOBattleBallFire& ball) {
  const bool keepsStreak = ball.IsNormal() && ball.hitType == TypeBallHit::Critical;
  // Critical, critical, gold, critical on otherwise normal balls counts 1, 2, 0, 1. A miss leaves
  // the streak alone.
  criticalTimes_ = keepsStreak ? criticalTimes_ + 1 : 0;
  if (ball.IsNormal()) Battle().restBalls.Add(-1);
  GlobalHelper::Vibrate();

  // No further ball after the last one; the restBalls subscription in DoEnter brings the win.
  if (Battle().restBalls.Value() <= 0) return;
  if (criticalTimes_ < kCriticalsToCheer) {
    FireAfter(GlobalRemoteSetting::FIRE_HIT_DELAY_());
    return;
  }
  // The state object outlives the switch, so the streak has to be cleared by hand. No ball is
  // scheduled here, because Cheer leads back to Fight and DoEnter fires one.
  criticalTimes_ = 0;
  Streams::Just()
      .DelayFrames(kFramesToCheer)
      .Subscribe([] { SwitchState(TypeStateBattle::Cheer); })
      .DisposeTo(*this);
}

void StateBattleFight::OnMiss(const VOBattleBallFire& ball) {
  if (ball.IsNormal()) {
    LoseLife();
    AudioHelper::PlayByCfg(AudioIndex::BATTLE_MISS);
    MsgCenter::GAsObservable(SCREEN_ANIM_OBSERVABLE, TypeScreenAnimation::MISS)
        .Subscribe(ShowStatus)
        .DisposeTo(*this);
  }

  // Checked after LoseLife, so the miss that takes the last life ends the fight. Letting a special
  // ball pass costs nothing, and the next one follows without delay.
  if (Battle().life.Value() <= 0) {
    Streams::Timer(1s).Subscribe([] { SwitchState(TypeStateBattle::Continue); }).DisposeTo(*this);
  } else if (ball.IsNormal()) {
    FireAfter(GlobalRemoteSetting::FIRE_MISS_DELAY_());
  } else {
    FireOneBall();
  }
}

void StateBattleFight::LoseLife() {
  ObservableValue<int>& life = Battle().life;
  // Tests the lives before this miss is deducted: going from 3 to 2 sends the first zoom, from 2
  // to 1 the second.
  if (life.Value() == 3) MsgCenter::N(SCENE_CAM_ZOOM_OUT_1);
  if (life.Value() == 2) MsgCenter::N(SCENE_CAM_ZOOM_OUT_2);
  if (Battle().cfg->lock_hp == 0) life.Add(-1);
}

void StateBattleFight::FireAfter(float seconds) {
  Streams::Timer(Seconds(seconds)).Subscribe([this] { FireOneBall(); }).DisposeTo(*this);
}

void StateBattleFight::FireOneBall() {
  VOBattleBallFire ball;
  ball.ballCfgId = ListExtends::RandomGet(cfgLevel_->balls);
  ball.routCfgId = ListExtends::RandomGet(cfgLevel_->curve_fire);
  // The flag is in the battle state, so coming back from Cheer or Continue does not repeat the
  // level's opening ball. It replaces the random pick, which is why the settings row is looked up
  // afterwards.
  if (cfgLevel_->first_ball != 0 && std::exchange(Battle().isLevelFirstBall, false)) {
    ball.ballCfgId = cfgLevel_->first_ball;
  }
  ball.ballCfg = &BallSettings::At(ball.ballCfgId);
  const int skin = ProxyPlayer::VOPlayer().ballCfgId.Value();
  // Normal balls wear the look the player has chosen; special ones keep their own, so they can be
  // told apart.
  ball.ballAb = ball.IsNormal() ? BallSettings::At(skin).ab : ball.ballCfg->ab;

  MsgCenter::N(BATTLE_BALL_FIRE, ball);
  AudioHelper::PlayByCfg(AudioIndex::BATTLE_FIRE);
}

}  // namespace sweetspot
