#pragma once

#include <memory>

#include "platform/device/device.h"
#include "platform/device/gl_window.h"
#include "platform/device/mixer_speaker.h"

union SDL_Event;

namespace sweetspot {

// The desktop as a phone: the mouse or a finger is the touch, minimising is pause, closing is quit.
class WindowDevice final : public Device {
 public:
  // Throws when there is no display.
  explicit WindowDevice(DeviceSetup setup);

  std::string Model() const override { return "Desktop"; }
  std::string GraphicsDeviceVersion() const override { return window_->DriverVersion(); }
  SoundOutput& Speaker() override { return speaker_; }
  // A desktop has nothing to shake.
  void Vibrate() override {}
  void SetKeepScreenAwake(bool keep) override;

  GlWindow& Window() { return *window_; }
  // Takes in what the player has done since the last call.
  void PollEvents();

 private:
  void Handle(const SDL_Event& event);
  void QueuePointer(TouchPhase phase, int x, int y, float wheel = 0);

  std::unique_ptr<GlWindow> window_;
  MixerSpeaker speaker_;
  Subscription pausing_;
};

}  // namespace sweetspot
