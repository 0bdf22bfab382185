/*
 * Turns a component's own switch and its object's activity into callbacks, with flags that keep
 * each change from being reported twice, until Finish ends them for good.
 */
#include "platform/scene/component.h"

#include "platform/core/engine_log.h"
#include "platform/scene/scene.h"

namespace sweetspot {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) RefreshRunning();
}

void Component::Destroy() { Scene::Current().doomedComponents_.push_back(this); }

void Component::RefreshRunning() {
  if (finished_) return;
  if (object_->IsActiveInScene() && !std::exchange(awake_, true)) Guarded([this] { OnWake(); });

  const bool running = enabled_ && object_->IsActiveInScene();
  // The flag changes before the callback runs, so a callback that refreshes again finds the new
  // state.
  if (std::exchange(running_, running) == running) return;
  // Queued once, even if it stops and runs again before the start phase.
  if (running && !started_ && !std::exchange(awaitsStart_, true)) {
    Scene::Current().starting_.push_back(this);
  }
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  // A running component is disabled before it is destroyed, and its routines end after both
  // callbacks.
  if (std::exchange(running_, false)) Guarded([this] { OnDisable(); });
  if (awake_) Guarded([this] { OnDestroy(); });
  routines_.StopAll();
  DisposeAllDisposables();
}

}  // namespace sweetspot
