/*
 * Turns touches into bus messages, and bus messages into changes of pages, effects and widgets.
 * CreateUI comes first in the constructor because the other steps reach into the component. A tap
 * fires outside the car page and smashes while the car stage is smashing. Some messages are
 * requests, which the view answers with a position or a stream. The subscriptions belong to the
 * view, so they go on while it is hidden.
 */
#include "ui/views/view_battle.h"

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "game/battle/battle_types.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/core/random.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

using namespace TypeMsgIds;
using LogW::SubscribeToLog;
using LogW::Traced;

ViewBattle::ViewBattle() {
  CreateUI();
  BindPlayer();
  InitTaps();
  InitPages();
  InitEffects();
  InitCarStage();
}

void ViewBattle::BindPlayer() {
  const VOPlayer& player = ProxyPlayer::VOPlayer();
  SubscribeToText(player.gold, *ui_->b_txt_share).DisposeTo(*this);
  SubscribeToText(player.level, *ui_->b_txt_level).DisposeTo(*this);
  SubscribeToProgress(player.energy, *ui_->b_pgs_chips, true, 0.5f).DisposeTo(*this);
}

void ViewBattle::InitTaps() {
  const Stream<> taps = OnClickAsObservable(*ui_->b_com_touch);
  taps.Where([this] { return ui_->b_c_state->Page() != kCar; })
      .Pipe(SendMsgSelect(BATTLE_UI_FIRE))
      .Pipe(SubscribeToLog("UI Fire"))
      .DisposeTo(*this);
  // carStage_ is still empty when this is wired. It is read only at a tap, by which time
  // InitCarStage has filled it.
  taps.Where([this] { return carStage_->IsSmashing(); })
      .Throttle(0.2s)
      .Pipe(SendMsgOnly(BATTLE_UI_SMASH))
      .Pipe(SubscribeToLog("UI Fire"))
      .DisposeTo(*this);

  // The names are crossed: "t1" confirms the car tutorial and "t2" the battle tutorial.
  ui_->b_btn_ok_t1->clicked.Listen([] { MsgCenter::N(BATTLE_UI_TUTOR_OK_2); }).DisposeTo(*this);
  ui_->b_btn_ok_t2->clicked.Listen([] { MsgCenter::N(BATTLE_UI_TUTOR_OK_1); }).DisposeTo(*this);
  ui_->b_btn_setting->clicked.Listen([] { GlobalHelper::OpenPanel(TypePanel::PanelSettings); })
      .DisposeTo(*this);
}

void ViewBattle::InitPages() {
  MsgCenter::AAsObservable<bool>(BATTLE_UI_HIDE_OR_SHOW, this)
      .Pipe(Traced("Battle UI Show or Hide:"))
      .Subscribe([this](bool show) { ui_->b_c_state->SetPage(show ? kHudShown : kHudHidden); })
      .DisposeTo(*this);
  MsgCenter::AAsObservable<int>(BATTLE_UI_TUTOR_INDEX, this)
      .Pipe(Traced("set battle tutor index:"))
      .Subscribe([this](int page) { ui_->b_c_tutor->SetPage(page); })
      .DisposeTo(*this);
  MsgCenter::AAsObservable<int>(BATTLE_GUID_UI_STATE, this)
      .Pipe(Traced("Battle Guid State Change"))
      .Subscribe([this](int page) { ui_->b_c_guid->SetPage(page); })
      .DisposeTo(*this);
  // The flag says whether touches are let in: true unlocks the touch area and false locks it.
  MsgCenter::AAsObservable<bool>(BATTLE_UI_TOUCH_LOCK, this)
      .Pipe(Traced("Battle UI unlock"))
      .Subscribe([this](bool touchable) { ui_->b_com_touch->SetTouchable(touchable); })
      .DisposeTo(*this);
  MsgCenter::AGAsObervable<int>(BATTLE_UI_ROUTE_INDEX, this,
                                [this](int page) { return ShowRouteTutorial(page); })
      .Pipe(SubscribeToLog("battle line tutor"))
      .DisposeTo(*this);
}

void ViewBattle::InitEffects() {
  MsgCenter::AAsNoParamObervable(BATTLE_UI_EFFECT_EVIL, this)
      .Delay(0.3s)
      .Pipe(Traced("UI Add Effect Evil"))
      .Subscribe([this] { AddEvilSplash(); })
      .DisposeTo(*this);
  // Reaches the newest splash only, so an older one that still plays is not paused. A message that
  // comes before the first splash is dropped.
  MsgCenter::AAsObservable<bool>(BATTLE_UI_EFFECT_PAUSE, this)
      .Where([this] { return static_cast<bool>(lastSplash_); })
      .Pipe(Traced("UI Effect Pause"))
      .Subscribe([this](bool paused) { lastSplash_->b_t_show->SetPaused(paused); })
      .DisposeTo(*this);
  // The clip's stream yields but does not complete. SelectLatest lets go of it when another energy
  // effect arrives, so the clip is hidden at the end of the newest play, not by an earlier one.
  MsgCenter::AAsObservable<TypeBattleEffectCenter>(BATTLE_EFFECT_CENTER_COMPLETE, this)
      .Where([](TypeBattleEffectCenter type) { return type == TypeBattleEffectCenter::Energy; })
      .Do([this] { ui_->b_ani_enery->SetVisible(true); })
      .SelectLatest([this] { return UIToolkitExtends::PlayOnceAsObservable(*ui_->b_ani_enery); })
      .Pipe(Traced("Battle Effect Center UI hint"))
      .Subscribe([this] { ui_->b_ani_enery->SetVisible(false); })
      .DisposeTo(*this);

  // Coins fly to a point this far in front of the camera, behind their counter.
  constexpr int kCounterDepth = 20;
  // The position is worked out anew for each request, so it follows the counter and the camera if
  // they move.
  const auto answerWithPlaceOf = [this](MsgId id, Handle<Widget> counter) {
    MsgCenter::AGAsObervable(id, this,
                             [=] { return UIToolkitExtends::GetWorldPos(*counter, kCounterDepth); })
        .Pipe(SubscribeToLog("Get gold ui world pos"))
        .DisposeTo(*this);
  };
  answerWithPlaceOf(BATTLE_UI_GET_GOLD_WORLD_POS, ui_->b_img_gold);
  answerWithPlaceOf(BATTLE_UI_GET_ENERGY_WORLD_POS, ui_->b_pgs_chips);
}

void ViewBattle::InitCarStage() {
  // Built here and not as a plain member, since it needs the car component that CreateUI makes.
  carStage_.emplace(*ui_->b_com_car);
  MsgCenter::A(BATTLE_TO_CAR, this, [this] {
    ui_->b_c_state->SetPage(kCar);
    carStage_->Enter();
  });
  // A retry skips Enter, so the chosen bat and the stage's subscriptions stay as they are. It
  // relies on an earlier Enter with no Leave since, as StartSmashing does not follow the battle
  // state by itself.
  MsgCenter::AAsNoParamObervable(BATTLE_TO_CAR_RETRY, this)
      .Pipe(Traced("Smash Car Retry"))
      .Subscribe([this] {
        ui_->b_c_state->SetPage(kCar);
        carStage_->StartSmashing();
      })
      .DisposeTo(*this);
  MsgCenter::A(BATTLE_TO_BATTLE, this, [this] {
    ui_->b_c_state->SetPage(kHudHidden);
    // Puts the car component back on its intro page, so that IsSmashing turns false and taps no
    // longer smash.
    carStage_->Leave();
  });
}

// Shows the page at once and returns the clicks on its own button: page 3 waits for "b_btn_ok_t3",
// which has to exist. Going back to page 0 is part of the stream, so it happens only if somebody
// subscribes, and before they hear of the click.
Stream<> ViewBattle::ShowRouteTutorial(int page) {
  ui_->b_c_tutor->SetPage(page);
  return OnClickAsObservable(*ui_->FindChild<Button>(fmt::format("b_btn_ok_t{0}", page)))
      .Do([this] { ui_->b_c_tutor->SetPage(0); });
}

void ViewBattle::AddEvilSplash() {
  UI_ComEffectSplash& splash = UI_ComEffectSplash::CreateInstance();
  // Kept for the pause message only. Each splash disposes itself through its own callback, so
  // splashes that overlap do not remove one another.
  lastSplash_ = splash;
  ui_->b_com_effect->AddChild(splash);

  Random& random = Random::Shared();
  splash.b_c_state->SetPage(random.Int(0, splash.b_c_state->PageCount()));
  splash.Center();
  // The offset is added to the centred position, so Center has to come first. The splash lands up
  // to 150 to either side and up to 150 below the middle.
  splash.SetPosition(splash.Position() + Vec2{random.Int(-150, 150), random.Int(0, 150)});
  UIToolkitExtends::PlayOnce(*splash.b_t_show, [&splash] { splash.Dispose(); });
}

}  // namespace sweetspot
