#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/audio/audio_data.h"
#include "framework/singleton.h"
#include "framework/timing/refresh_manager.h"

namespace sweetspot {

// Owns the listener and every sound source. It reuses idle sources, loads clips through the
// ResManager, and answers the bus's messages for pause and mute.
class AudioManager final : public Singleton<AudioManager>, public IRefresh {
 public:
  static constexpr int kNothingPlayed = -1;

  void OnCreate();
  void Refresh(float interval) override;

  // Each returns the id of the source at once, before the clip may have arrived; kNothingPlayed for
  // an empty name. A clip that cannot be loaded stays silent.
  int PlayAudio(const AudioRequest& request);
  // On the channel's shared source, in place of what plays there.
  int PlayAudioOnly(AudioType type, const std::string& name, bool isLoop, float delayTime = 0);
  int PlayAudio2D(AudioType type, const std::string& name, bool isLoop, float delayTime = 0);
  int PlayAudio3D(AudioType type, const std::string& name, const Handle<SceneObject>& obj,
                  float maxRange, bool isLoop, float delayTime = 0);
  // Plays a name at most once a step.
  void PlayAudioFilter(const AudioRequest& request);

  // Until the channel's next play, clips that arrive do not start either.
  void StopAudio(AudioType type);
  // Frees the clips that the channel has played.
  void Dispose(AudioType type);
  void StopAndDisposeAudio(AudioType type);
  void StopAndDisposeAll();
  // The same for one source. A name narrows them to that clip or sound.
  void StopAudio(int id, const std::string& name = {});
  void Dispose(int id, const std::string& name = {});
  void StopAndDisposeAudio(int id, const std::string& name = {});

  void MuteAudio(AudioType type, bool mute);
  // Every channel that has been used so far.
  void MuteAudioCurrentAll(bool mute);
  void SetAudioVolume(AudioType type, float volume);
  void SetListenerFollow(const Handle<SceneObject>& obj) { listenerFollowObj_ = obj; }
  void InitAudioTypeData(AudioType type) { channels_.try_emplace(type); }

  // The source of that id, or null.
  AudioData* FindAudioData(int id);

 private:
  struct AudioTypeData {
    // In the order of creation; sources never move and never go.
    std::deque<AudioData> sources;
    bool isMute = false;
    bool isStop = false;
    float volume = 1;
  };

  AudioData& GetAudioSource(AudioTypeData& channel, const AudioRequest& request);
  void OnGamePause(bool paused);

  std::map<AudioType, AudioTypeData> channels_;
  Handle<SceneObject> managerObj_;
  Handle<SceneObject> listenerObj_;
  Handle<SceneObject> listenerFollowObj_;
  int nextId_ = 0;
  float updateDelta_ = 0;
  std::int64_t curFrameCount_ = 0;
  std::vector<std::string> curFramePlayList_;
};

}  // namespace sweetspot
