/*
 * Freezes the game while a guide is on screen and lets it run again at the next tap. Subscriptions
 * made in Reset wait for the moment that suits the level's guide, then Show stops the clock and
 * Dismiss restarts it. The shared battle state carries isGuided, which StateBattleFight also reads
 * and BeginLevel clears.
 */
#include "game/battle/managers/battle_guid_manager.h"

#include "framework/bus/msg_center.h"
#include "game/battle/battle_manager.h"
#include "game/battle/vo_battle_ball_fire.h"

namespace sweetspot {

using namespace TypeMsgIds;

void BattleGuidManager::Reset() {
  state_ = BattleManager::Inst().voBattleState;

  // The ball is held in the hit area, and the tap that ends the guide swings at it.
  MsgCenter::AAsObservable<float>(SCENE_HIT_AREA_BRIGHT_OR_NOT, this)
      .Where([](float brightness) { return brightness > 0.8f; })
      .Where([this] { return Awaits(TypeBattleGuid::Normal) || Awaits(TypeBattleGuid::Gold); })
      .Subscribe([this] { Show(state_->Guide()); })
      .DisposeTo(*this);

  // The filter asks for isGuided and not for showing_, so later taps in the same level run Dismiss
  // again and repeat the same values.
  MsgCenter::AAsObservable<Unit>(BATTLE_UI_FIRE, this)
      .Where([this] { return state_->Guide() != TypeBattleGuid::None && state_->isGuided; })
      .Subscribe([this] { Dismiss(); })
      .DisposeTo(*this);

  // The delay lets the splash appear first.
  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_HIT_RESULT, this)
      .Where(IsOfKind(TypeBattleBall::Evil))
      .Where([this] { return Awaits(TypeBattleGuid::Evil); })
      .Delay(0.4s)
      .Subscribe([this] {
        // StateBattleFight drops taps while this is set, so no swing starts during the
        // explanation.
        state_->isLockForStrick = true;
        Show(TypeBattleGuid::Evil);
        MsgCenter::N(BATTLE_UI_EFFECT_PAUSE, true);
      })
      .DisposeTo(*this);

  MsgCenter::AAsObservable<VOBattleBallFire>(BATTLE_BALL_CURRNET_ROUTE_END, this)
      .Where([](const VOBattleBallFire& ball) {
        return !ball.IsHit() && ball.Kind() != TypeBattleBall::Evil;
      })
      .Where([this] { return Awaits(TypeBattleGuid::Miss); })
      .Subscribe([this] {
        state_->isLockForStrick = true;
        Show(TypeBattleGuid::Miss);
      })
      .DisposeTo(*this);
}

// A guide still up would leave the time scale at 0. With none showing, no message is sent and
// state_ is not touched.
void BattleGuidManager::Clear() {
  SingletonRx::Clear();
  if (showing_) Dismiss();
}

bool BattleGuidManager::Awaits(TypeBattleGuid guide) const {
  return state_->Guide() == guide && !state_->isGuided;
}

void BattleGuidManager::Show(TypeBattleGuid guide) {
  showing_ = true;
  Clock::SetTimeScale(0);
  // From here Awaits is false for every guide, until BeginLevel clears the flag.
  state_->isGuided = true;
  MsgCenter::N(BATTLE_GUID_UI_STATE, static_cast<int>(guide));
}

void BattleGuidManager::Dismiss() {
  showing_ = false;
  Clock::SetTimeScale(1);
  MsgCenter::N(BATTLE_GUID_UI_STATE, static_cast<int>(TypeBattleGuid::None));
  state_->isLockForStrick = false;
  MsgCenter::N(BATTLE_UI_EFFECT_PAUSE, false);
}

}  // namespace sweetspot
