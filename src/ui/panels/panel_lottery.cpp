/*
 * Builds a wheel of weighted prize slots from FreeCoinSettings and spins it for an earned video. A
 * click leads through VideoAnswers to AnswerVideo, which draws a slot; SpinTo turns the wheel to
 * it and then pays. While the panel is open, CheckHint runs in a frame loop and lights the slot
 * under the pointer. All of this rests on the numbering from AddSlot: slot n sits at n times 30
 * degrees and is items_[n - 1].
 */
#include "ui/panels/panel_lottery.h"

#include <cmath>

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/timing/coro_wait.h"
#include "framework/timing/schedule_manager.h"
#include "game/audio_helper.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/core/random.h"
#include "settings/tables.h"
#include "ui/panels/reward_video.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {
namespace {

constexpr float kSlotDegrees = 360.0f / PanelLottery::MAX_ITEMS;
// The slot that is under the pointer while the wheel is not turned.
constexpr int kSlotAtRest = 9;
constexpr double kSecondsPerSlot = 0.2;

bool PaysGold(const FreeCoinSetting& slot) { return slot.type == 1; }

// The amount is in slot.gold for both kinds. Gold is credited by the reward panel when that
// closes; energy is added here at once.
void Pay(const FreeCoinSetting& slot) {
  if (PaysGold(slot)) {
    GlobalHelper::OpenPanel(TypePanel::PanelRewardNormal, slot.gold, true);
    return;
  }
  GlobalHelper::Hint(fmt::format("+{0} energy", slot.gold));
  ProxyPlayer::VOPlayer().energy.Add(slot.gold);
}

}  // namespace

PanelLottery::PanelLottery() : AbsPopupPanel({.isHideWhenOverlay = false}) {
  const VOPlayer& player = ProxyPlayer::VOPlayer();
  SubscribeToText(player.gold, *ui_->b_txt_share).DisposeTo(*this);
  SubscribeToProgress(player.energy, *ui_->b_pgs_chips, true, 0.5f).DisposeTo(*this);
  for (int index = 1; index <= MAX_ITEMS; ++index) AddSlot(index);

  SetBtnClose(*ui_->b_btn_close);
  VideoAnswers(*ui_->b_btn_ads)
      .Pipe(LogW::Traced("On btn free coin request reward ads"))
      .Subscribe([this](bool earned) { GlobalHelper::StartCoroutine(AnswerVideo(earned)); })
      .DisposeTo(*this);
}

void PanelLottery::OnPopup(const std::any&) {
  ScheduleManager::Inst().FrameLoop(1, {this, &PanelLottery::CheckHint});
}

void PanelLottery::OnPopdown() { ScheduleManager::Inst().Clear({this, &PanelLottery::CheckHint}); }

int PanelLottery::GetRandIndex() const {
  // With weights 2 and 3 first, draws 1 and 2 give slot 1 and draws 3 to 5 give slot 2. A draw
  // above the total falls through to slot 1.
  int left = Random::Shared().Int(1, totalWeight_ + 1);
  for (int index = 1; index <= MAX_ITEMS; ++index) {
    left -= FreeCoinSettings::Get(index)->weight;
    if (left <= 0) return index;
  }
  return 1;
}

void PanelLottery::AddSlot(int index) {
  const FreeCoinSetting& slot = *FreeCoinSettings::Get(index);
  UI_ComSpinnerContent& item = UI_ComSpinnerContent::CreateInstance();
  item.SetRotation(kSlotDegrees * index);
  item.b_txt_price->SetText(std::to_string(slot.gold));
  item.b_c_ds->SetPage(index % 2);
  item.b_lad_icon->SetUrl(GlobalHelper::GetItemUrl(
      PaysGold(slot) ? fmt::format("icon_gold_{0}", slot.icon) : "energy"));
  ui_->b_com_spinner->b_com_weller->AddChild(item);
  items_.push_back(item);
  totalWeight_ += slot.weight;
}

Routine PanelLottery::AnswerVideo(bool earned) {
  if (earned) {
    AudioHelper::PlayByCfg(AudioIndex::AUDIO_FREE_COIN);
    co_await SpinTo(GetRandIndex());
  }
  // VideoAnswers left the button disabled, so it cannot start a second spin before this one has
  // paid.
  ui_->b_btn_ads->SetEnabled(true);
  MsgCenter::N(TypeMsgIds::AUDIO_START_BG);
  MsgCenter::N(TypeMsgIds::DOT_LOTTERY_RESULT);
}

Routine PanelLottery::SpinTo(int index) {
  MsgCenter::N(TypeMsgIds::AUDIO_STOP_BG);
  AudioHelper::PlayByCfg(AudioIndex::AUDIO_FREE_COIN);

  const float start = std::fmod(Wheel().Rotation(), 360.0f);
  // Drops whole turns without a visible change, 600 degrees becoming 240. A larger angle would
  // shorten the time below, in the end to less than zero.
  Wheel().SetRotation(start);
  const double speedingUp = (360 - start) / kSlotDegrees * kSecondsPerSlot + 2.4;
  Wheel().TweenRotation(720 - start, speedingUp, Ease::CircIn);
  co_await CoroWait(Seconds(speedingUp));

  // Slot 12 gives -3, so the wheel stops 90 degrees short of whole turns and the slot's 360
  // degrees come to 270, where slot 9 rests.
  const int slots = kSlotAtRest - index;
  const double slowingDown = std::abs(slots) * kSecondsPerSlot + 4;
  Wheel().TweenRotation(1440 + kSlotDegrees * slots, slowingDown, Ease::CircOut);
  co_await CoroWait(Seconds(slowingDown));

  Pay(*FreeCoinSettings::Get(index));
}

void PanelLottery::CheckHint() {
  const float turned = std::fmod(Wheel().Rotation(), 360.0f);
  // Adding a half rounds to the nearest slot. At 240 degrees 8 slots have passed, and (8 + 12 - 8)
  // % 12 = 0 is slot 1. MAX_ITEMS keeps the sum from going negative when 12 have passed.
  const int slotsPassed = static_cast<int>(std::abs(turned / kSlotDegrees + 0.5f));
  const auto& item = items_[(kSlotAtRest - 1 + MAX_ITEMS - slotsPassed) % MAX_ITEMS];
  if (lastItem_ && lastItem_ != item) lastItem_->b_c_hint->SetPage(0);
  item->b_c_hint->SetPage(1);
  lastItem_ = item;
}

}  // namespace sweetspot
