#pragma once

#include "framework/singleton.h"
#include "platform/stream/observable_value.h"

namespace sweetspot {

struct VOPlayer;

// Watches the player record. It saves two seconds after the changes have come to rest, and when the
// game is paused or stopped; when saves begin to fail, an alert tells the player once. It also caps
// the energy, plays the sounds of gains and mutes the game.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  void OnCreate();
  void SavePlayerData();

  // True while a save is pending.
  const ObservableValue<bool>& NeedSaving() const { return needSaving_; }

 private:
  void InitMsgs();
  void InitSaveWatch(const VOPlayer& player);
  void InitSideEffects(VOPlayer& player);
  void SaveIfChanged();
  void Save();

  ObservableValue<bool> needSaving_;
  bool isPlayerTold_ = false;
  Disposables watches_;
};

}  // namespace sweetspot
