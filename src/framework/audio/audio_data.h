#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_type.h"
#include "platform/core/handle.h"

namespace sweetspot {

class SceneObject;
class SoundClip;
class SoundSource;

enum class AudioSpaceType { e2D, e3D };
// The channel's one shared source, or a pooled source for each play.
enum class AudioCreateType { eOnly, eNew };
// Free, reserved for a play whose clip is awaited, or started.
enum class AudioSourceState { eIdel, eReady, ePlay };

// A wish to hear a sound.
struct AudioRequest {
  AudioType type = AudioType::eButtonClick;
  // The sound's path under Music/, without extension.
  std::string name;
  bool isLoop = false;
  // In unscaled seconds.
  float delayTime = 0;
  AudioCreateType createType = AudioCreateType::eNew;
  AudioSpaceType spaceType = AudioSpaceType::e2D;
  Handle<SceneObject> followObj;
  float maxRange = 0;
};

// One sound source, on a scene object of its own.
class AudioData {
 public:
  // It starts reserved for `request`.
  AudioData(int id, const AudioRequest& request, SceneObject& parent);

  int Id() const { return id_; }
  AudioSourceState State() const { return state_; }
  SoundSource& Source() const;
  // The name of the clip that is set, or nothing.
  std::string PlayClipName() const;

  // Reserves it for the request if it suits.
  bool TryReserve(const AudioRequest& request);
  // Notes the name of a sound whose clip is asked for. The result is what Start wants to see.
  int Await(const std::string& name);
  // Plays the clip after the delay, unless a later sound has been asked of this source.
  void Start(int ticket, std::shared_ptr<SoundClip> clip, float delayTime);
  // Also cancels a delayed start.
  void Stop();

  // Follows its object, and becomes free when its sound has ended.
  void Refresh();
  // Takes the sound of that name out of the resource cache, or all that it has played.
  void ReleaseNames(const std::string& only = {});

 private:
  void Play();
  void CancelDelayedStart();
  void Follow();

  int id_;
  AudioSpaceType spaceType_;
  AudioCreateType createType_;
  AudioSourceState state_ = AudioSourceState::eReady;
  Handle<SoundSource> source_;
  Handle<SceneObject> followObj_;
  std::vector<std::string> audioNames_;
  int latestTicket_ = 0;
  bool startIsDelayed_ = false;
};

}  // namespace sweetspot
