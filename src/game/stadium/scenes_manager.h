#pragma once

#include <string_view>

#include "framework/singleton.h"
#include "game/stadium/audience.h"

namespace sweetspot {

// Builds the stadium, whose template must be loaded, and answers the bus's SCENE_ messages.
class ScenesManager : public Singleton<ScenesManager>, private Disposables {
 public:
  void OnCreate();

  SceneObject& Stadium() const { return *stadium_; }

 private:
  void InitScene();
  void InitCameraMessages();
  void InitHitAreaMessages();
  void InitEffectMessages();
  void InitFenceMessages();

  SceneObject& Anchor(std::string_view name) const;
  void ChangeAudiences();
  void ChangeHitRadius(int combo);

  Handle<SceneObject> stadium_;
  Handle<SceneObject> camera_;
  Handle<SceneObject> cameraPoses_;
  // A stadium may do without it.
  Handle<SceneObject> hitCircle_;
  Handle<SceneObject> hitBright_;
  Audience audience_;
};

}  // namespace sweetspot
