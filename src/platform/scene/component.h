#pragma once

#include "platform/core/handle.h"
#include "platform/core/subscription.h"
#include "platform/scene/routine.h"

namespace sweetspot {

class SceneObject;

// A piece of behaviour on a scene object; see SceneObject::Add. Its routines and the subscriptions
// handed to it end when it is destroyed. An exception that leaves a callback is logged.
class Component : public Tracked, public Disposables {
 public:
  virtual ~Component() = default;

  // The object that carries it. Not yet known in the constructor.
  SceneObject& Object() const { return *object_; }

  // Its own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether it is enabled and its object is active in the scene.
  bool IsRunning() const { return running_; }

  // Removes it from its object at the end of the step.
  void Destroy();

  // Runs the routine at once up to its first wait. It goes on even while the object is inactive.
  RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine)); }
  void StopAllRoutines() { routines_.StopAll(); }

 protected:
  Component() = default;

  // Once, as soon as its object is active in the scene.
  virtual void OnWake() {}
  // Whenever it begins or ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, in the first start phase that finds it running, and before its first update.
  virtual void OnStart() {}
  // The application goes to the background, or comes back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // Only for a component that has woken. Its object is still whole.
  virtual void OnDestroy() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Every step while it runs: in the update, the animation and the late-update phase. The defaults
  // take the component off that phase's list, so an override must not call them.
  virtual void OnUpdate() { wantsUpdate_ = false; }
  virtual void OnAnimate() { wantsAnimate_ = false; }
  virtual void OnLateUpdate() { wantsLateUpdate_ = false; }

  void RefreshRunning();
  void Finish();

  SceneObject* object_ = nullptr;
  RoutineHost routines_;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool awaitsStart_ = false;
  bool finished_ = false;
  bool wantsUpdate_ = true;
  bool wantsAnimate_ = true;
  bool wantsLateUpdate_ = true;
};

}  // namespace sweetspot
