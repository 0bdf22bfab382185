#include "platform/device/mixer_speaker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/engine_log.h"
#include "platform/device/sdl_subsystem.h"

namespace sweetspot {
namespace {

constexpr int kSampleRate = 44100;
// About 12 ms: the crack of the bat must not trail the swing.
constexpr int kBufferSamples = 512;
constexpr int kAllChannels = -1;

using Chunk = std::shared_ptr<Mix_Chunk>;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// ALSA writes a page of complaints when it is asked for a card that is not there.
const char* SoundDrivers() {
  std::error_code ignored;
  return std::filesystem::exists("/dev/snd", ignored) ? "pulseaudio,pipewire,alsa" : "pulseaudio";
}

}  // namespace

// The open sound card, shared by the speaker and its voices.
class MixerSpeaker::Mixer {
 public:
  Mixer()
      : audio_(SDL_INIT_AUDIO, SDL_HINT_AUDIODRIVER, SoundDrivers()),
        open_(audio_.IsRunning() &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {}

  ~Mixer() {
    decoded_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool IsOpen() const { return open_; }

  // Decodes a sound once for as long as the game holds it. Null when it cannot be decoded.
  Chunk Decoded(const std::shared_ptr<const Sound>& sound) {
    std::erase_if(decoded_, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = decoded_.try_emplace(sound);
    if (!isNew) return entry->second;
    SDL_RWops* mp3 = SDL_RWFromConstMem(sound->mp3.data(), static_cast<int>(sound->mp3.size()));
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(mp3, SDL_TRUE)) {
      entry->second = Chunk(chunk, Mix_FreeChunk);
    } else {
      EngineLog::Error("Cannot decode the sound " + sound->name + ": " + Mix_GetError());
    }
    return entry->second;
  }

  // A channel stays with its voice after the sound has ended, so that a voice never stops another.
  int ReserveChannel() {
    const int channel = static_cast<int>(std::ranges::find(reserved_, false) - reserved_.begin());
    if (channel == std::ssize(reserved_)) {
      reserved_.push_back(false);
      Mix_AllocateChannels(channel + 1);
    }
    reserved_[channel] = true;
    return channel;
  }

  void ReleaseChannel(int channel) {
    Mix_HaltChannel(channel);
    reserved_[channel] = false;
  }

 private:
  SdlSubsystem audio_;
  bool open_;
  std::map<std::weak_ptr<const Sound>, Chunk, std::owner_less<>> decoded_;
  std::vector<bool> reserved_;
};

// Silent when it has no chunk.
class MixerSpeaker::ChannelVoice final : public Voice {
 public:
  ChannelVoice(std::shared_ptr<Mixer> mixer, Chunk chunk, Playback playback)
      : mixer_(std::move(mixer)), chunk_(std::move(chunk)) {
    if (!chunk_) return;
    channel_ = mixer_->ReserveChannel();
    SetVolume(playback.volume);
    Mix_PlayChannel(channel_, chunk_.get(), playback.loop ? -1 : 0);
  }

  ~ChannelVoice() override {
    if (chunk_) mixer_->ReleaseChannel(channel_);
  }

  void SetVolume(float volume) override {
    if (chunk_) Mix_Volume(channel_, MixerVolume(volume));
  }

 private:
  std::shared_ptr<Mixer> mixer_;
  Chunk chunk_;
  int channel_ = 0;
};

MixerSpeaker::MixerSpeaker() : mixer_(std::make_shared<Mixer>()) { SetVolume(1); }

std::unique_ptr<Voice> MixerSpeaker::Play(std::shared_ptr<const Sound> sound, Playback playback) {
  return std::make_unique<ChannelVoice>(mixer_, mixer_->IsOpen() ? mixer_->Decoded(sound) : nullptr,
                                        playback);
}

void MixerSpeaker::SetVolume(float volume) {
  SoundOutput::SetVolume(volume);
  if (mixer_->IsOpen()) Mix_MasterVolume(MixerVolume(volume));
}

void MixerSpeaker::SetPaused(bool paused) {
  if (mixer_->IsOpen()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

}  // namespace sweetspot
