#pragma once

#include "platform/device/sound.h"

namespace sweetspot {

// A sound whose length is counted from its MP3 frames. Null when the bytes hold no MP3.
std::shared_ptr<const Sound> SoundFromMp3(std::string name, Bytes mp3);

}  // namespace sweetspot
