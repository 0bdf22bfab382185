#pragma once

#include <utility>

#include "platform/scene/assets/asset.h"

namespace sweetspot {

// A sound as a bundle stores it.
struct SoundData {
  // In seconds.
  double length = 0;
  // An MP3 file.
  Bytes encoded;
};

class SoundClip final : public Asset {
 public:
  explicit SoundClip(SoundData data) : data_(std::move(data)) {}

  double Length() const { return data_.length; }
  ByteView Encoded() const { return data_.encoded; }

 private:
  SoundData data_;
};

}  // namespace sweetspot
