/*
 * Takes the car stage through its pages: intro, choosing, starting and smashing. Enter opens the
 * choice once the start transition ends, and StartSmashing moves on to smashing after a second.
 * Subscriptions from the constructor last as long as the object, those in thisStage_ until Leave.
 * The countdown writes to the same carRestTime that the time label shows.
 */
#include "ui/views/car_stage_view.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "game/battle/battle_manager.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

CarStageView::CarStageView(UI_ComBattleCar& ui) : ui_(ui), batList_(SkinKind::Bat, ui) {
  batList_.Shown().Pipe(LogW::SubscribeToLog("bat list show Item change")).DisposeTo(*this);
  batList_.Purchases()
      .Pipe(LogW::Traced("Role Avatar Try Buy"))
      .Subscribe([this] { batList_.EquipCentered(); })
      .DisposeTo(*this);
  OnClickAsObservable(*ui.b_btn_start)
      .Pipe(LogW::Traced("start to smash car"))
      .Subscribe([this] {
        StartSmashing();
        MsgCenter::N(TypeMsgIds::BATTLE_UI_BAT_SELECTED,
                     BatSettings::Get(batList_.Centered().cfg_id));
      })
      .DisposeTo(*this);
}

void CarStageView::Enter() {
  // Drops what an earlier stage left running, so that entering twice in a row does not count the
  // time down twice.
  Leave();
  PlayOnceAsObservable(*ui_->b_t_start)
      .Subscribe([this] { ui_->b_c_state->SetPage(kChoosing); })
      .DisposeTo(thisStage_);
  FollowBattle();
  batList_.ScrollToCurrent("=========== set bat to player bat=============");
}

void CarStageView::StartSmashing() {
  ui_->b_c_state->SetPage(kStarting);
  Streams::Timer(1s)
      .Subscribe([this] { ui_->b_c_state->SetPage(kSmashing); })
      .DisposeTo(thisStage_);
}

void CarStageView::Leave() {
  ui_->b_c_state->SetPage(kIntro);
  thisStage_.DisposeAllDisposables();
}

void CarStageView::FollowBattle() {
  const std::shared_ptr<VOBattleState> state = BattleManager::Inst().voBattleState;
  const auto isNotNegative = [](int value) { return value >= 0; };

  state->carHpNow.Where(isNotNegative)
      .Subscribe([this, state](int health) {
        ui_->b_txt_hp->SetText(fmt::format("{0}/{1}", health, state->carHpMax));
        // Health 30 of 120 sets the bar to 25. The factor 100.0 makes this a floating-point
        // division, where whole numbers would lose the fraction.
        ui_->b_pgs_hp->SetValue(100.0 * health / state->carHpMax);
      })
      .DisposeTo(thisStage_);
  SubscribeToText(state->carRestTime.Where(isNotNegative), *ui_->b_txt_time).DisposeTo(thisStage_);

  // Each start of the smashing starts the count anew.
  Streams::From(ui_->b_c_state->changed)
      .Where([](int page) { return page == kSmashing; })
      .SelectLatest([] { return Streams::Interval(1s); })
      .Where([this, state] {
        // Checked at each tick, because leaving the smashing page does not stop the interval. It
        // also ends the count at 0: a rest of 1 becomes 0 and stays there.
        return IsSmashing() && state->carHpNow.Value() > 0 && state->carRestTime.Value() > 0;
      })
      .Subscribe([state] { state->carRestTime.Add(-1); })
      .DisposeTo(thisStage_);
}

}  // namespace sweetspot
