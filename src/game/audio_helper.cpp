/*
 * Turns a music table index into a path and then picks the AudioManager call by the sound's type;
 * an unknown index ends before the AudioManager is touched.
 */
#include "game/audio_helper.h"

#include "framework/audio/audio_manager.h"
#include "framework/log.h"
#include "settings/tables.h"

namespace sweetspot::AudioHelper {

int PlayByCfg(int audioIndex, AudioType audioType, bool isLoop) {
  const auto path = TryGetPath(audioIndex);
  if (!path) return AudioManager::kNothingPlayed;
  AudioManager& audio = AudioManager::Inst();
  // Passes true whatever the caller gave, so music loops even with the default isLoop of false.
  if (audioType == AudioType::eBgm) return audio.PlayAudioOnly(audioType, *path, true);
  if (audioType == AudioType::eFight) return audio.PlayAudioOnly(audioType, *path, isLoop);
  return audio.PlayAudio2D(audioType, *path, isLoop);
}

std::optional<std::string> TryGetPath(int audioIndex) {
  if (const MusicSetting* row = MusicSettings::Get(audioIndex)) return row->music;
  LogW::Warning("{0}号music不存在", audioIndex);
  return std::nullopt;
}

void StopBg() { StopByType(AudioType::eBgm); }

void StopByType(AudioType audioType) { AudioManager::Inst().StopAudio(audioType); }

}  // namespace sweetspot::AudioHelper
