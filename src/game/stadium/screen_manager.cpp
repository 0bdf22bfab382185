/*
 * Shows the pages of the stadium's big screen in answer to bus messages. The handlers reach the
 * pages through screen_ and the clips through clips_, so Init must run before the first message is
 * handled. The message subscriptions live in handlers_, apart from the manager's own set, which
 * holds the status page's subscriptions to a battle's values.
 */
#include "game/stadium/screen_manager.h"

#include <string>

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/util/animation_utils.h"
#include "game/battle/vo_battle_state.h"
#include "game/stadium/props.h"
#include "game/stadium/type_screen_animation.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/motion/clip_player.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using LogW::Traced;

void Write(const SceneObject& page, std::string_view label, int number) {
  Props::Anchor(page, label).Get<Text3D>().text = std::to_string(number);
}

void CrossOutLives(const SceneObject& page, int life) {
  for (int cross = 1; cross <= 3; ++cross) {
    // A cross shows once fewer lives are left than its number: with 1 life, crosses 2 and 3 show,
    // and with 3 lives none does.
    Props::Anchor(page, "guanqia_cha00" + std::to_string(cross)).SetActive(life < cross);
  }
}

}  // namespace

void ScreenManager::OnCreate() {
  // Returns the clip's stream as the answer to the message. It hides the other pages but keeps the
  // status subscriptions, so the numbers on the hidden status page stay current.
  const auto playAlone = [this](std::string_view name) {
    HideAll();
    Props::Anchor(*screen_, name).SetActive(true);
    return AnimationUtils::PlayNowAsObservable(*clips_, name);
  };
  MsgCenter::AGAsObervable<std::string_view>(SCREEN_ANIM_OBSERVABLE, this, playAlone)
      .Pipe(LogW::SubscribeToLog("Screen Play Anim Observable"))
      .DisposeTo(handlers_);
  MsgCenter::AAsObservable<int>(SCREEN_WIN, this)
      .Pipe(Traced("Screen Show Win"))
      .Subscribe([this](int nextLevel) { ShowWin(nextLevel); })
      .DisposeTo(handlers_);
  MsgCenter::AAsNoParamObervable(SCREEN_EMPTY, this)
      .Pipe(Traced("Screen Show Nothing"))
      .Subscribe([this] { HideAll(); })
      .DisposeTo(handlers_);

  // Clear ends the subscriptions to the last battle's values, which would otherwise pile up with
  // each SCREEN_STATUS. It does not touch handlers_, so the bus messages are still heard.
  const auto startOver = [this] {
    Clear();
    HideAll();
  };
  MsgCenter::AAsObservable<std::shared_ptr<VOBattleState>>(SCREEN_STATUS, this)
      .Do(startOver)
      .Pipe(Traced("Screen Show Status"))
      .Subscribe([this](const std::shared_ptr<VOBattleState>& battle) { ShowFightState(battle); })
      .DisposeTo(handlers_);
  MsgCenter::AAsObservable<std::string>(SCREEN_ANIM, this)
      .Do(startOver)
      .Pipe(Traced("Screen Play Anim"))
      .Subscribe([this](const std::string& name) { Show(name); })
      .DisposeTo(handlers_);
}

void ScreenManager::Init(SceneObject& screen) {
  screen_ = screen;
  clips_ = screen.Get<ClipPlayer>();
}

void ScreenManager::HideAll() {
  for (SceneObject* page : screen_->Children()) page->SetActive(false);
}

SceneObject& ScreenManager::Show(std::string_view name) {
  SceneObject& page = Props::Anchor(*screen_, name);
  page.SetActive(true);
  if (clips_->HasClip(name)) AnimationUtils::PlayNow(*clips_, name);
  return page;
}

void ScreenManager::ShowWin(int nextLevel) {
  const SceneObject& page = Show(TypeScreenAnimation::WIN);
  // The level just won is one below the next: for a nextLevel of 5 the page shows 4 and 5.
  Write(page, "1_zi_001", nextLevel - 1);
  Write(page, "2_zi_001", nextLevel);
}

void ScreenManager::ShowFightState(const std::shared_ptr<VOBattleState>& battle) {
  if (battle) lastBattle_ = battle;
  // Before the first battle there is nothing to fall back on, and the screen stays blank after
  // startOver.
  if (!lastBattle_) return;

  // The subscriptions below outlive this call, so they capture a handle to the page.
  const Handle<SceneObject> page = Show(TypeScreenAnimation::STATUS);
  lastBattle_->restBalls.Pipe(Traced("screen restBalls change"))
      .Subscribe([page](int left) { Write(*page, "guanqia_zi", left); })
      .DisposeTo(*this);
  lastBattle_->life.Pipe(Traced("screen life change"))
      .Subscribe([page](int life) { CrossOutLives(*page, life); })
      .DisposeTo(*this);
}

}  // namespace sweetspot
