#pragma once

#include <any>
#include <exception>
#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace sweetspot {

// Reports the result of a load: its data, or an error.
using VarnelCallback =
    std::function<void(const std::vector<std::any>& data, std::exception_ptr err)>;

// The framework's base component.
class VarnelBehaviour : public Component {
 public:
  // Raised for every component of this kind, after its own event.
  static Event<VarnelBehaviour&>& StaticDestroyEvent();
  // Raised once, by the first of them that hears of the quit.
  static Event<>& ApplicationQuitEvent();
  static bool IsApplicationQuited();

  Event<VarnelBehaviour&>& DestroyEvent() { return destroyEvent_; }
  bool IsDestroyed() const { return isDestroyed_; }

  virtual float TimeScale() const { return timeScale_; }
  virtual void SetTimeScale(float scale) { timeScale_ = scale; }

  // Destroys its object after `time` seconds, unless the application is quitting.
  virtual void Delete(float time = 0);
  // Destroys the component alone.
  virtual void DeleteSelf() { Destroy(); }

 protected:
  void OnDestroy() override;
  void OnQuit() override;

 private:
  Event<VarnelBehaviour&> destroyEvent_;
  bool isDestroyed_ = false;
  float timeScale_ = 1;
};

}  // namespace sweetspot
