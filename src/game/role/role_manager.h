#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/handle.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class ClipPlayer;
class SceneObject;

// Puts the player's role into the stadium, with the bat in its hand and the combo effects on the
// bat, and answers the bus's ROLE_ messages. The templates of all three must be loaded, and the
// ScenesManager made, before it is.
class RoleManager : public Singleton<RoleManager>, private Disposables {
 public:
  void OnCreate();

  SceneObject& Role() const { return *role_; }
  SceneObject& Bat() const { return *bat_; }

 private:
  void InitLooks();
  void InitClips();

  void ChangeBat(int batId);
  // The present role stays until the template of the new one has loaded.
  void ChangeRole(int roleId);
  void RebuildRole(const std::string& path);
  void DetachEffects();
  void SwitchBat();
  void ShowCombo(int combo);
  ClipPlayer& Clips() const;
  Stream<> PlayAsObservable(std::string clip, float speed);

  Handle<SceneObject> role_;
  Handle<SceneObject> bat_;
  // One place for each path of BATTLE_BAT_EFFECT_ABS, empty where the path is.
  std::vector<Handle<SceneObject>> effectBats_;
  Subscription loadingRole_;
};

}  // namespace sweetspot
