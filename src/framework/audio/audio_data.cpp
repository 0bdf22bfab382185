/*
 * Takes one sound source through its rounds: reserved for a request, waiting for the clip,
 * playing, then free again. Each request goes through TryReserve or the constructor, then Await,
 * then Start with the ticket that Await gave. The state turns idle only in Refresh, so sources are
 * reused only if that is called regularly.
 */
#include "framework/audio/audio_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "framework/resources/res_manager.h"
#include "framework/timing/schedule_manager.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sound/sound_source.h"

namespace sweetspot {
namespace {

// Indexed by the value of AudioType, so the order must match the enum; for a channel without a
// name here at() throws.
constexpr std::array kChannelNames = {"eBgm", "eButtonClick", "eUI", "eFight"};

}  // namespace

AudioData::AudioData(int id, const AudioRequest& request, SceneObject& parent)
    : id_(id),
      spaceType_(request.spaceType),
      createType_(request.createType),
      followObj_(request.followObj) {
  const char* channel = kChannelNames.at(static_cast<std::size_t>(request.type));
  source_ = SceneObject::Create(fmt::format("[{0}_{1}_{2}]", channel, request.name, id), &parent)
                .Add<SoundSource>();
  source_->loop = request.isLoop;
  if (spaceType_ == AudioSpaceType::e3D) {
    source_->spatialBlend = 1;
    source_->minDistance = 0;
    source_->maxDistance = request.maxRange;
    Follow();
  }
}

SoundSource& AudioData::Source() const { return *source_; }

std::string AudioData::PlayClipName() const {
  return source_ && source_->CurrentClip() ? source_->CurrentClip()->name : "";
}

bool AudioData::TryReserve(const AudioRequest& request) {
  if (request.createType != createType_) return false;
  // The shared source is taken even in the middle of a sound; Start then swaps the clip.
  if (createType_ == AudioCreateType::eOnly) return true;
  // Not playing is not enough: a source in eReady is silent too, but waits for its own clip. The
  // space must match because only the constructor sets the blend.
  if (source_->IsPlaying() || state_ != AudioSourceState::eIdel ||
      spaceType_ != request.spaceType) {
    return false;
  }
  state_ = AudioSourceState::eReady;
  followObj_ = request.followObj;
  source_->loop = request.isLoop;
  source_->maxDistance = request.maxRange;
  return true;
}

int AudioData::Await(const std::string& name) {
  if (std::ranges::find(audioNames_, name) == audioNames_.end()) audioNames_.push_back(name);
  return ++latestTicket_;
}

void AudioData::Start(int ticket, std::shared_ptr<SoundClip> clip, float delayTime) {
  // If two sounds are asked for in turn, they get tickets 1 and 2. Should the first clip arrive
  // last, 1 is no longer the latest and the clip is dropped.
  if (ticket != latestTicket_) return;
  // A start still pending from an earlier sound would otherwise play the new clip at the old time.
  CancelDelayedStart();
  source_->SetClip(std::move(clip));
  if (delayTime == 0) return Play();
  startIsDelayed_ = true;
  // Rounds up to whole milliseconds, so a tiny delay such as 0.0004 becomes 1 and not 0.
  ScheduleManager::Inst().Once(static_cast<int>(std::ceil(delayTime * 1000)),
                               {this, &AudioData::Play});
}

void AudioData::Stop() {
  CancelDelayedStart();
  source_->Stop();
}

void AudioData::Refresh() {
  Follow();
  if (state_ == AudioSourceState::ePlay && !source_->IsPlaying()) state_ = AudioSourceState::eIdel;
}

void AudioData::ReleaseNames(const std::string& only) {
  const auto isMeant = [&](const std::string& name) { return only.empty() || name == only; };
  for (const std::string& name : audioNames_) {
    if (isMeant(name)) ResManager::Inst().ClearRes(ToLower(name), ResLoadType::Audio);
  }
  // Forgets the released names, so that a later call does not clear them again.
  std::erase_if(audioNames_, isMeant);
}

void AudioData::Play() {
  startIsDelayed_ = false;
  source_->Play();
  state_ = AudioSourceState::ePlay;
}

void AudioData::CancelDelayedStart() {
  if (std::exchange(startIsDelayed_, false))
    ScheduleManager::Inst().Clear({this, &AudioData::Play});
}

void AudioData::Follow() {
  if (followObj_) source_->Object().SetPosition(followObj_->Position());
}

}  // namespace sweetspot
