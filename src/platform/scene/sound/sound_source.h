#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/sound/sound_clip.h"

namespace sweetspot {

// The ears of the scene: nothing is heard while no listener runs.
class SoundListener final : public Component {
 public:
  // Scales every sound; from 0 to 1.
  static void SetGlobalVolume(float volume);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Plays one clip at a time, and never by itself. It stops when it ceases to run.
class SoundSource final : public Component {
 public:
  SoundSource();
  ~SoundSource() override;

  // May be null.
  const std::shared_ptr<SoundClip>& CurrentClip() const { return clip_; }
  // Stops what plays.
  void SetClip(std::shared_ptr<SoundClip> clip);

  // From the clip's beginning.
  void Play();
  void Stop();
  // Follows the unscaled clock and the clip's length, not the sound card, so runs are repeatable.
  bool IsPlaying() const;
  // How loud it is for the listener now, from 0 to 1.
  float HeardVolume() const;

  // Read by Play.
  bool loop = false;
  bool mute = false;
  float volume = 1;
  // At 1 the sound fades linearly between the two distances from the listener; at 0 not at all.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  struct Playback;

  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

  std::shared_ptr<SoundClip> clip_;
  std::unique_ptr<Playback> playback_;
};

}  // namespace sweetspot
