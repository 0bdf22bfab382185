#pragma once

#include <string>

#include "app/states/abs_state_game.h"
#include "platform/stream/stream.h"
#include "ui/views/view_loading.h"

namespace sweetspot {

// Loads the game's resources through one queue and, beside it, the player with their role and
// stadium. The lobby opens a step after both are done. After a failure the game stays here.
class StateGameLoad final : public AbsStateGame<ViewLoading>, private Disposables {
 public:
  void Enter(const std::any& param) override;
  void Exit() override { HideView(); }

 private:
  void OnProgress(const std::string& url);
  void OnComplete();
  void OnError(const std::string& url);
  void ShowLoadingView();
  void HideSplash();
  void LoadPlayer();
  Stream<> LoadForPlayer(const std::string& url);
  void TryOpenLobby();
  int Percent() const;

  int totalLoadLen_ = 0;
  int loadedCount_ = 0;
  bool isRemoteCfgComplete_ = false;
  bool isLoadComplete_ = false;
  bool hasFailed_ = false;
};

}  // namespace sweetspot
