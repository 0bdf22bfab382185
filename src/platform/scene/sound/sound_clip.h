#pragma once

#include <memory>
#include <utility>

#include "platform/device/sound.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// A sound as a bundle stores it.
struct SoundData {
  // In seconds.
  double length = 0;
  // An MP3 file.
  SharedBytes encoded;
};

class SoundClip final : public Asset {
 public:
  explicit SoundClip(SoundData data)
      : sound_(new Sound{.mp3 = std::move(data.encoded), .length = data.length}) {}

  double Length() const { return sound_->length; }
  ByteView Encoded() const { return sound_->mp3; }
  // For the speaker, under the clip's name.
  std::shared_ptr<const Sound> Playable() const {
    sound_->name = name;
    return sound_;
  }

 private:
  std::shared_ptr<Sound> sound_;
};

}  // namespace sweetspot
