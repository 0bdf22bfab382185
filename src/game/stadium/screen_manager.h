#pragma once

#include <memory>
#include <string_view>

#include "framework/singleton.h"
#include "platform/core/handle.h"

namespace sweetspot {

class ClipPlayer;
class SceneObject;
struct VOBattleState;

// Runs the stadium's big screen on the bus's SCREEN_ messages. Its own subscriptions are those that
// keep the status page up to date.
class ScreenManager : public SingletonRx<ScreenManager> {
 public:
  void OnCreate();
  void Init(SceneObject& screen);

 private:
  void HideAll();
  // Shows the page over the others, and plays its clip if it has one.
  SceneObject& Show(std::string_view name);
  void ShowWin(int nextLevel);
  // Null means the battle that was shown last.
  void ShowFightState(const std::shared_ptr<VOBattleState>& battle);

  Handle<SceneObject> screen_;
  Handle<ClipPlayer> clips_;
  std::shared_ptr<VOBattleState> lastBattle_;
  Disposables handlers_;
};

}  // namespace sweetspot
