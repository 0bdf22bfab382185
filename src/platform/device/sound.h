#pragma once

#include <memory>
#include <string>

#include "platform/core/bytes.h"

namespace sweetspot {

// An MP3 file, ready to be played.
struct Sound {
  std::string name;
  SharedBytes mp3;
  // In seconds, without the silence that the encoder has declared at either end.
  double length = 0;
};

// One sound as it plays. It stops with this value, which may outlive the device. Whether a sound
// has ended is for the game's clock and Sound::length to say, so that runs repeat.
class Voice {
 public:
  virtual ~Voice() = default;

  // From 0 to 1.
  virtual void SetVolume(float volume) = 0;
};

struct Playback {
  bool loop = false;
  float volume = 1;
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Never null: without a sound card the voice is silent. A loop has no gap.
  [[nodiscard]] virtual std::unique_ptr<Voice> Play(std::shared_ptr<const Sound> sound,
                                                    Playback playback) = 0;

  // Multiplies the volume of every voice.
  float Volume() const { return volume_; }
  virtual void SetVolume(float volume) { volume_ = volume; }

 private:
  float volume_ = 1;
};

}  // namespace sweetspot
