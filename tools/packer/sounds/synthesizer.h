#pragma once

#include <vector>

#include "packer/sounds/score.h"
#include "platform/core/bytes.h"

namespace sweetspot {

inline constexpr int kSoundSampleRate = 44100;

// The score as mono samples from -1 to 1. In a loop, what rings past the end wraps round to the
// start, so the seam cannot be heard.
std::vector<float> Synthesize(const Score& score);

// An MP3 file that declares the encoder's padding, so that a player can loop it without a gap.
Bytes EncodeMp3(const std::vector<float>& samples);

}  // namespace sweetspot
