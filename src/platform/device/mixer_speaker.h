#pragma once

#include <memory>

#include "platform/device/sound.h"

namespace sweetspot {

// Plays through the sound card. Without one it is silent.
class MixerSpeaker final : public SoundOutput {
 public:
  MixerSpeaker();

  std::unique_ptr<Voice> Play(std::shared_ptr<const Sound> sound, Playback playback) override;
  void SetVolume(float volume) override;
  // Holds every voice where it is.
  void SetPaused(bool paused);

 private:
  class Mixer;
  class ChannelVoice;

  std::shared_ptr<Mixer> mixer_;
};

}  // namespace sweetspot
