/*
 * Turns requests for sounds into playing sources, grouped by channel. A play picks or creates a
 * source, asks the ResManager for the clip and starts the source once the clip is there, at once
 * or later. Stop, mute and volume act on a channel's sources and, through the values kept in the
 * channel, also on clips still to arrive or sources still to be created. Refresh moves the
 * listener and lets sources that have finished become free.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "framework/bus/msg_center.h"
#include "framework/resources/res_manager.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sound/sound_source.h"

namespace sweetspot {
namespace {

// Refresh adds up its intervals and works only once the sum exceeds this. With steps of 0.2 the
// sums are 0.2, 0.4 and 0.6, so the third step does the work and the sum restarts at 0. Followed
// positions and freed sources lag by as much.
constexpr float kRefreshInterval = 0.5f;

// Calls `use` once the clip is there, which for a cached one is at once.
void GetAudioClip(const std::string& name, std::function<void(std::shared_ptr<SoundClip>)> use) {
  // Serves both ways a clip can come, as the result of GetRes or later through the requester. Null
  // or an asset of another type fails the cast, and `use` is not called.
  const auto useIfClip = [use = std::move(use)](const std::shared_ptr<Asset>& resource) {
    if (auto clip = std::dynamic_pointer_cast<SoundClip>(resource)) use(std::move(clip));
  };
  const auto requester = std::make_shared<LambdaNeedResource>(
      [useIfClip](const IResLoadMsg& msg) { useIfClip(msg.Resource()); });
  useIfClip(ResManager::Inst().GetRes(ToLower(name), ResLoadType::Audio, requester));
}

}  // namespace

void AudioManager::OnCreate() {
  managerObj_ = SceneObject::Create("[AudioManager]");
  managerObj_->SetPersistent();
  listenerObj_ = SceneObject::Create("[AudioListener]", managerObj_.Get());
  listenerObj_->Add<SoundListener>();
  RefreshManager::Inst().Add(*this);
  MsgCenter::A(TypeMsgIds::GAME_PAUSE, this, &AudioManager::OnGamePause);
  MsgCenter::A(TypeMsgIds::AUDIO_MUTE_ALL, this,
               [](bool mute) { SoundListener::SetGlobalVolume(mute ? 0 : 1); });
}

void AudioManager::Refresh(float interval) {
  updateDelta_ += interval;
  if (updateDelta_ <= kRefreshInterval) return;
  updateDelta_ = 0;
  if (listenerFollowObj_) listenerObj_->SetPosition(listenerFollowObj_->Position());
  for (auto& [type, channel] : channels_) {
    for (AudioData& audio : channel.sources) audio.Refresh();
  }
}

int AudioManager::PlayAudio(const AudioRequest& request) {
  if (request.name.empty()) return kNothingPlayed;
  AudioTypeData& channel = channels_[request.type];
  // Must come before the clip is asked for: a cached clip arrives inside GetAudioClip and would be
  // dropped if the flag were still set from an earlier stop.
  channel.isStop = false;
  AudioData& audio = GetAudioSource(channel, request);
  // The callback may run much later, yet its references hold, since neither map nodes nor deque
  // elements move when others are added.
  GetAudioClip(request.name, [&channel, &audio, ticket = audio.Await(request.name),
                              delay = request.delayTime](std::shared_ptr<SoundClip> clip) {
    if (!channel.isStop) audio.Start(ticket, std::move(clip), delay);
  });
  return audio.Id();
}

int AudioManager::PlayAudioOnly(AudioType type, const std::string& name, bool isLoop,
                                float delayTime) {
  return PlayAudio({type, name, isLoop, delayTime, AudioCreateType::eOnly});
}

int AudioManager::PlayAudio2D(AudioType type, const std::string& name, bool isLoop,
                              float delayTime) {
  return PlayAudio({type, name, isLoop, delayTime});
}

int AudioManager::PlayAudio3D(AudioType type, const std::string& name,
                              const Handle<SceneObject>& obj, float maxRange, bool isLoop,
                              float delayTime) {
  return PlayAudio(
      {type, name, isLoop, delayTime, AudioCreateType::eNew, AudioSpaceType::e3D, obj, maxRange});
}

void AudioManager::PlayAudioFilter(const AudioRequest& request) {
  // Stores the current frame and compares the one before it. Two requests for one name in the same
  // frame find the list kept, so the second is dropped; in the next frame the list starts empty.
  if (std::exchange(curFrameCount_, Clock::Frame()) != Clock::Frame()) curFramePlayList_.clear();
  if (std::ranges::find(curFramePlayList_, request.name) != curFramePlayList_.end()) return;
  curFramePlayList_.push_back(request.name);
  PlayAudio(request);
}

void AudioManager::StopAudio(AudioType type) {
  AudioTypeData& channel = channels_[type];
  // The flag holds back clips that are still loading; the loop stops what plays or waits out its
  // delay.
  channel.isStop = true;
  for (AudioData& audio : channel.sources) audio.Stop();
}

void AudioManager::Dispose(AudioType type) {
  for (AudioData& audio : channels_[type].sources) audio.ReleaseNames();
  ResManager::Inst().VarnelResourceModuleCollect();
}

void AudioManager::StopAndDisposeAudio(AudioType type) {
  StopAudio(type);
  Dispose(type);
}

void AudioManager::StopAndDisposeAll() {
  // StopAndDisposeAudio looks up a type that is already in the map, so nothing is inserted during
  // the loop.
  for (const auto& [type, channel] : channels_) StopAndDisposeAudio(type);
}

void AudioManager::StopAudio(int id, const std::string& name) {
  AudioData* audio = FindAudioData(id);
  // An id belongs to the source and outlives a sound. The name keeps a caller with an old id from
  // stopping whatever the source plays now.
  if (audio && (name.empty() || name == audio->PlayClipName())) audio->Stop();
}

void AudioManager::Dispose(int id, const std::string& name) {
  if (AudioData* audio = FindAudioData(id)) audio->ReleaseNames(name);
  ResManager::Inst().VarnelResourceModuleCollect();
}

void AudioManager::StopAndDisposeAudio(int id, const std::string& name) {
  StopAudio(id, name);
  Dispose(id, name);
}

void AudioManager::MuteAudio(AudioType type, bool mute) {
  AudioTypeData& channel = channels_[type];
  // Kept in the channel as well, for the sources that GetAudioSource adds later.
  channel.isMute = mute;
  for (const AudioData& audio : channel.sources) audio.Source().mute = mute;
}

void AudioManager::MuteAudioCurrentAll(bool mute) {
  for (const auto& [type, channel] : channels_) MuteAudio(type, mute);
}

void AudioManager::SetAudioVolume(AudioType type, float volume) {
  AudioTypeData& channel = channels_[type];
  channel.volume = std::clamp(volume, 0.0f, 1.0f);
  for (const AudioData& audio : channel.sources) audio.Source().volume = channel.volume;
}

AudioData* AudioManager::FindAudioData(int id) {
  for (auto& [type, channel] : channels_) {
    const auto found = std::ranges::find(channel.sources, id, &AudioData::Id);
    if (found != channel.sources.end()) return &*found;
  }
  return nullptr;
}

AudioData& AudioManager::GetAudioSource(AudioTypeData& channel, const AudioRequest& request) {
  for (AudioData& audio : channel.sources) {
    // A successful TryReserve already changes the source, so the search must end with the first
    // that accepts.
    if (audio.TryReserve(request)) return audio;
  }
  // Ids count across all channels, which lets FindAudioData search by id alone. A new source
  // starts out reserved and needs no TryReserve.
  AudioData& audio = channel.sources.emplace_back(nextId_++, request, *managerObj_);
  audio.Source().mute = channel.isMute;
  audio.Source().volume = channel.volume;
  return audio;
}

// Only the listener's object is switched off; the sources keep their state and clips.
void AudioManager::OnGamePause(bool paused) { listenerObj_->SetActive(!paused); }

}  // namespace sweetspot
