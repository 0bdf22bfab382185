/*
 * Gives a manager a place in the engine's loop: a persistent scene object carries a private
 * component that passes update and late update on to the stored callbacks.
 */
#include "framework/timing/driver_object.h"

#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

class Driver final : public Component {
 public:
  explicit Driver(DriverCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

 private:
  void OnUpdate() override {
    // Calling an empty std::function throws, so a callback that was left out is skipped.
    if (callbacks_.update) callbacks_.update();
  }
  void OnLateUpdate() override {
    if (callbacks_.lateUpdate) callbacks_.lateUpdate();
  }

  DriverCallbacks callbacks_;
};

}  // namespace

Component& CreateDriverObject(std::string name, DriverCallbacks callbacks) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetPersistent();
  return object.Add<Driver>(std::move(callbacks));
}

}  // namespace sweetspot
