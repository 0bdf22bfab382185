#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/sound.h"

namespace sweetspot {

// Makes no sound, but tells what would be heard.
class SilentSpeaker final : public SoundOutput {
 public:
  struct Playing {
    std::string name;
    bool loop;
    // The voice's volume times the speaker's.
    float volume;
  };

  std::unique_ptr<Voice> Play(std::shared_ptr<const Sound> sound, Playback playback) override;

  // The voices that are neither stopped nor, by the game's clock, at their end; oldest first.
  std::vector<Playing> NowPlaying() const;
  int TimesPlayed(const std::string& name) const;

 private:
  struct Note;
  class SilentVoice;

  std::vector<std::weak_ptr<const Note>> notes_;
  std::map<std::string, int> timesPlayed_;
};

// A device that needs no display, GL or sound card. Its touches come from QueueTouch.
class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(DeviceSetup setup) : Device(std::move(setup)) {}

  std::string Model() const override { return "Headless"; }
  // It draws only when a picture is asked for, and has no driver before.
  std::string GraphicsDeviceVersion() const override { return "none"; }
  SilentSpeaker& Speaker() override { return speaker_; }
  void Vibrate() override { ++vibrations_; }

  int Vibrations() const { return vibrations_; }
  // Queues a finger's going down and coming up at `position`.
  void QueueTap(Vec2 position);

 private:
  SilentSpeaker speaker_;
  int vibrations_ = 0;
};

}  // namespace sweetspot
