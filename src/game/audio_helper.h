#pragma once

#include <optional>
#include <string>

#include "framework/audio/audio_index.h"
#include "framework/audio/audio_type.h"

// Plays sounds by their AudioIndex, which the music table resolves.
namespace sweetspot::AudioHelper {

// Music always loops. Music and eFight each replace what plays on their channel; other sounds
// overlap. The result is the audio id, or -1 when nothing was started.
int PlayByCfg(int audioIndex, AudioType audioType = AudioType::eButtonClick, bool isLoop = false);
// The sound's path, or none with a warning.
std::optional<std::string> TryGetPath(int audioIndex);

void StopBg();
void StopByType(AudioType audioType);

// A step of a stream that plays the sound before each value passes on:
//   clicks.Pipe(AudioHelper::DoAudio(AudioIndex::CARD_FLIP))
inline auto DoAudio(int audioIndex, AudioType audioType = AudioType::eButtonClick) {
  return [=](const auto& source) { return source.Do([=] { PlayByCfg(audioIndex, audioType); }); };
}

}  // namespace sweetspot::AudioHelper
