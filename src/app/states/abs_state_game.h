#pragma once

#include "app/game_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/audio_helper.h"
#include "ui/root/view_manager.h"

namespace sweetspot {

// A game state: it makes its view at its first entry, and starts its music unless that is the music
// that a state started last.
template <class TView>
class AbsStateGame : public IState {
 public:
  void Enter(const std::any&) override {
    if (!std::exchange(initedOnlyOnce_, true)) InitOnlyOnce();
    ResetBgm();
  }
  void Exit() override {}

 protected:
  // The state then leaves the music alone.
  static constexpr int kNoMusic = -1;

  explicit AbsStateGame(int bgAudioIndex = kNoMusic) : bgAudioIndex_(bgAudioIndex) {}

  virtual void InitOnlyOnce() { view_ = &ViewManager::Inst().CreateView<TView>(); }

  void ShowView() { view_->Show(); }
  void HideView() { view_->Hide(); }
  static void SwitchState(TypeStateGame type) { GameManager::Inst().SwitchState(type); }

  void ResetBgm() const {
    if (bgAudioIndex_ == kNoMusic) return;
    if (std::exchange(GameManager::Inst().LastBgAudioIndex, bgAudioIndex_) == bgAudioIndex_) return;
    AudioHelper::PlayByCfg(bgAudioIndex_, AudioType::eBgm);
  }

  void ClearBgm() const {
    if (bgAudioIndex_ == kNoMusic) return;
    GameManager::Inst().LastBgAudioIndex = kNoMusic;
    AudioManager::Inst().StopAndDisposeAudio(AudioType::eBgm);
  }

  TView* view_ = nullptr;

 private:
  int bgAudioIndex_;
  bool initedOnlyOnce_ = false;
};

}  // namespace sweetspot
