/*
 * Runs the car stage from loading the car to the reward or failure panel. Enter shows the tutorial
 * first if needed, and DoEnter then resets health and time and subscribes to taps, outcomes and
 * the two values. A strike lowers carHpNow, and WatchCar reacts to that change with damage effects
 * or the explosion. The player's choice on a panel either retries or switches to Ready.
 */
#include "game/battle/states/state_battle_car.h"

#include <algorithm>
#include <string>

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/resources/res_manager.h"
#include "framework/util/list_extends.h"
#include "game/audio_helper.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"

namespace sweetspot {

using namespace TypeMsgIds;

void StateBattleCar::Enter(const std::any&) {
  if (!rig_) rig_.emplace();

  ObservableValue<bool>& tutored = ProxyPlayer::VOPlayer().isCarTutor;
  if (tutored.Value()) {
    DoEnter();
  } else {
    MsgCenter::N(BATTLE_UI_TUTOR_INDEX, kCarTutorPage);
    MsgCenter::AAsNoParamObervable(BATTLE_UI_TUTOR_OK_2, this)
        .Where([&tutored] { return !tutored.Value(); })
        .Do([&tutored] { tutored.Set(true); })
        .Pipe(SendMsgOnly(BATTLE_UI_TUTOR_INDEX, kNoTutorPage))
        .Subscribe([this] { DoEnter(); })
        .DisposeTo(*this);
  }
  // Loading starts on both paths, so the car can arrive while the tutorial page is still being
  // read.
  LoadCar();
}

void StateBattleCar::Exit() {
  // Subscriptions go first, so that a car still loading cannot be put into the rig after
  // DisposeCar has emptied it.
  AbsStateBattle::Exit();
  AudioHelper::StopByType(AudioType::eFight);
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_BGM_LOBBY, AudioType::eBgm);
  DisposeCar();
  MsgCenter::N(ROLE_SHOW_OR_HIDE, true);
  MsgCenter::N(SCENE_CAR_EXPLORE_HIDE_SHOW, false);
  MsgCenter::N(BATTLE_TO_BATTLE);
}

// The win stored this id for the level just finished; cfgCarId already belongs to the next one.
const CarSetting& StateBattleCar::Car() { return CarSettings::At(Battle().cfgCarIdLast); }

void StateBattleCar::ResetProps() {
  // The maximum is set before the current health, since WatchCar divides by it.
  Battle().carHpMax = Car().hp;
  Battle().carHpNow.Set(Car().hp);
  Battle().carRestTime.Set(Car().time);
}

void StateBattleCar::LoadCar() {
  // Kept because DisposeCar must release the resource under the name it was loaded with.
  carTemplate_ = Car().ab;
  ResManager::Inst()
      .GetNewGameObjectAsObservable(carTemplate_, ResLoadType::AB)
      .Subscribe([this](const Handle<SceneObject>& car) { rig_->SetCar(*car); })
      .DisposeTo(*this);
}

void StateBattleCar::DoEnter() {
  // Comes before WatchCar, so that the 0 health or time of an earlier car is not what it starts
  // from.
  ResetProps();
  AudioHelper::PlayByCfg(AudioIndex::BATTLE_TO_CAR);
  AudioHelper::StopByType(AudioType::eFight);
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_BGM_CAR, AudioType::eBgm);
  MsgCenter::N(BATTLE_TO_CAR);
  MsgCenter::N(ROLE_SHOW_OR_HIDE, false);
  MsgCenter::N(SCREEN_EMPTY);

  HearOutcomes();
  HearStrikes();
  WatchCar();
}

void StateBattleCar::HearOutcomes() {
  // The three ways on share one exit. They pass false, so lives are kept and the level begun by
  // the win is not begun again.
  for (const MsgId wayOn :
       {BATTLE_UI_CAR_REWARD_ADS, BATTLE_UI_CAR_REWARD_GET, BATTLE_UI_CAR_FAILED_SKIP}) {
    MsgCenter::AAsNoParamObervable(wayOn, this)
        .Subscribe([] { SwitchState(TypeStateBattle::Ready, false); })
        .DisposeTo(*this);
  }

  // A retry keeps the car and the bat that was just lent.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_CAR_FAILED_ADS, this)
      .Do(ResetProps)
      .Do([this] { rig_->HideDamage(); })
      .Pipe(SendMsgOnly(BATTLE_TO_CAR_RETRY))
      .Subscribe([] { MsgCenter::N(SCREEN_EMPTY); })
      .DisposeTo(*this);
}

void StateBattleCar::HearStrikes() {
  MsgCenter::AAsObservable<const BatSetting*>(BATTLE_UI_BAT_SELECTED, this)
      .Subscribe([this](const BatSetting* bat) {
        rig_->SetBat(bat->ab);
        batDamage_ = bat->dmg;
      })
      .DisposeTo(*this);

  // Strikes may overlap, and each counts only if it ends in time.
  const auto hasBat = [this] { return rig_->HasBat(); };
  // The blow lands 3 frames after the tap and counts 10 frames later. The bat is checked again
  // after each wait because the rig may have been cleared meanwhile, and the time because it may
  // have run out.
  MsgCenter::AAsNoParamObervable(BATTLE_UI_SMASH, this)
      .Where([hasBat] { return hasBat() && Battle().carHpNow.Value() > 0; })
      .Do([this] { rig_->RaiseBat(); })
      .DelayFrames(3)
      .Where(hasBat)
      .Pipe(AudioHelper::DoAudio(AudioIndex::CAR_SMASH))
      .Do([this] { rig_->Strike(); })
      .DelayFrames(10)
      .Where([hasBat] { return hasBat() && Battle().carRestTime.Value() > 0; })
      .Do([this] { rig_->Recoil(); })
      .Subscribe([this] { TakeDamage(); })
      .DisposeTo(*this);
}

void StateBattleCar::WatchCar() {
  // Health changes count while time remains. A car at 0 is removed after half a second, and the
  // reward panel follows two seconds later.
  Battle()
      .carHpNow.Where([] { return Battle().carRestTime.Value() > 0; })
      .Do([this](int hp) {
        // The casts avoid integer division: 50 of 100 gives 0.5, where integers would give 0.
        ShowDamage(static_cast<float>(hp) / static_cast<float>(Battle().carHpMax));
      })
      .Where([](int hp) { return hp <= 0; })
      .Delay(0.5s)
      .Do([this] { DisposeCar(); })
      .Pipe(AudioHelper::DoAudio(AudioIndex::CAR_EXPLORE))
      .Pipe(SendMsgOnly(SCENE_CAR_EXPLORE_HIDE_SHOW, true))
      .Delay(2s)
      .Subscribe([] { GlobalHelper::OpenPanel(TypePanel::PanelRewardCar, Car().reward); })
      .DisposeTo(*this);

  Battle()
      .carRestTime.Where([](int seconds) { return seconds <= 0; })
      .Do([] { GlobalHelper::Hint(" Time's Out "); })
      .Delay(0.5s)
      .Subscribe([] { GlobalHelper::OpenPanel(TypePanel::PanelFailedCar); })
      .DisposeTo(*this);
}

void StateBattleCar::TakeDamage() {
  // Never below 0, not even for a moment: the car is destroyed once.
  Battle().carHpNow.Set(std::max(Battle().carHpNow.Value() - batDamage_, 0));
  // Shows the bat's full damage even when less health was left: 30 health and a damage of 50 give
  // 0 and "HP -50".
  GlobalHelper::Hint("HP -" + std::to_string(batDamage_));
}

void StateBattleCar::ShowDamage(float health) {
  const int stage = ListExtends::FindIndex(GlobalSetting::CAR_EFF_PERCENT_(), [=](int percent) {
    return health <= static_cast<float>(percent) / 100;
  });
  // Health is still above every listed percentage, so there is no damage to show yet.
  if (stage < 0) return;

  LogW::Warning("Show eff index:{0}", stage);
  if (stage > 2) AudioHelper::PlayByCfg(AudioIndex::CAR_BURNING, AudioType::eFight, true);
  rig_->ShowDamage(stage);
}

void StateBattleCar::DisposeCar() {
  // Asked before Clear empties the rig. A destroyed car is disposed of by WatchCar and again by
  // Exit, and the second call then releases nothing.
  const bool hadCar = rig_->HasCar();
  rig_->Clear();
  if (hadCar) ResManager::Inst().ClearRes(carTemplate_, ResLoadType::AB);
}

}  // namespace sweetspot
