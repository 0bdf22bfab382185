#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

// Components that any template may carry, though none of the game's does.
namespace sweetspot {

class Drawable;
class Sprite;

// Does nothing itself: an object carries it to host routines.
class AsyncNetHelper final : public Component {};

// Fades the picture of its object's camera to black and back again.
class CameraFade final : public Component {
 public:
  // Begins a fade that takes so long in all; 0 is ignored.
  void SetDuration(float milliseconds);

  // Called in every step in which no fade is under way.
  std::function<void()> OnComplete;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Hangs right before the lens, with the material "Custom/CameraFade".
  Handle<Sprite> veil_;
  float increment_ = 0;
  float duration_ = 0;
  float fade_ = 0;
};

// Makes all that its object's tree draws glow red for a moment, and then removes itself.
class FlashWhite final : public Component {
 public:
  float stayTime = 0.3f;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void SetHint(const Color& color) const;

  std::vector<Handle<Drawable>> drawables_;
  double runningTime_ = 0;
};

// Tells whether its object's mesh is in the main camera's view. What the camera "SceneCameraBg"
// sees changes nothing.
class GOVisible final : public Component {
 public:
  bool IsVisisble = false;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { IsVisisble = false; }
};

void RegisterExtraComponents();

}  // namespace sweetspot
