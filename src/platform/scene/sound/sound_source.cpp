/*
 * Plays clips and works out how loud they are. Loudness has two factors that are sent separately:
 * the source's own volume goes to its voice, at Play and again in each late update, while the
 * global volume goes to the speaker when it or the listener changes. Both are zero without a
 * listener, which all sources share through TheEars.
 */
#include "platform/scene/sound/sound_source.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/device/sound.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

struct Ears {
  float Volume() const { return listener ? globalVolume : 0; }
  // At once, since a paused game takes no steps.
  void TellSpeaker() const {
    if (Device* device = Runtime::Find<Device>()) device->Speaker().SetVolume(Volume());
  }

  Handle<SoundListener> listener;
  float globalVolume = 1;
};

Ears& TheEars() { return Runtime::Get<Ears>(); }

float OwnVolume(const SoundSource& source) {
  if (source.mute || !TheEars().listener) return 0;
  const float distance =
      glm::distance(source.Object().Position(), TheEars().listener->Object().Position());
  // The lower bound avoids a division by zero when both distances are equal.
  const float range = std::max(source.maxDistance - source.minDistance, 1e-6f);
  // With distances 2 and 10, a listener 6 away gives 0.5; a spatialBlend of 0.5 then leaves 0.75
  // of the volume.
  const float faded = std::clamp((distance - source.minDistance) / range, 0.0f, 1.0f);
  return source.volume * (1 - source.spatialBlend * faded);
}

}  // namespace

void SoundListener::SetGlobalVolume(float volume) {
  TheEars().globalVolume = std::clamp(volume, 0.0f, 1.0f);
  TheEars().TellSpeaker();
}

void SoundListener::OnEnable() {
  TheEars().listener = this;
  TheEars().TellSpeaker();
}

void SoundListener::OnDisable() {
  // Another listener may have taken over since, and must not be dropped.
  if (TheEars().listener.Get() == this) TheEars().listener = nullptr;
  TheEars().TellSpeaker();
}

struct SoundSource::Playback {
  std::unique_ptr<Voice> voice;
  // The value of loop when Play was called; later changes do not affect this playback.
  bool loops;
  double endTime;
};

SoundSource::SoundSource() = default;

SoundSource::~SoundSource() = default;

void SoundSource::SetClip(std::shared_ptr<SoundClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void SoundSource::Play() {
  // Comes before the checks, so Play silences the old sound even when it cannot start a new one.
  Stop();
  if (!clip_ || !IsRunning()) return;
  SoundOutput& speaker = Runtime::Get<Device>().Speaker();
  playback_.reset(
      new Playback{speaker.Play(clip_->Playable(), {.loop = loop, .volume = OwnVolume(*this)}),
                   loop, Clock::UnscaledTime() + clip_->Length()});
}

void SoundSource::Stop() { playback_.reset(); }

bool SoundSource::IsPlaying() const {
  return playback_ &&
         (playback_->loops || !Clock::HasReached(Clock::UnscaledTime(), playback_->endTime));
}

float SoundSource::HeardVolume() const {
  return IsPlaying() ? OwnVolume(*this) * TheEars().Volume() : 0;
}

void SoundSource::OnLateUpdate() {
  if (IsPlaying()) playback_->voice->SetVolume(OwnVolume(*this));
}

}  // namespace sweetspot
