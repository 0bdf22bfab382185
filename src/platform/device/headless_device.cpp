/*
 * Stands in for sound and touch without hardware. Play records a note instead of making a sound,
 * and NowPlaying works out from the clock which notes would still be heard. The caller's Voice and
 * the speaker look at the same note, so a change of volume shows at once.
 */
#include "platform/device/headless_device.h"

#include "platform/core/clock.h"

namespace sweetspot {

struct SilentSpeaker::Note {
  std::string name;
  Playback playback;
  double endTime;
};

class SilentSpeaker::SilentVoice final : public Voice {
 public:
  explicit SilentVoice(std::shared_ptr<Note> note) : note_(std::move(note)) {}

  void SetVolume(float volume) override { note_->playback.volume = volume; }

 private:
  // The speaker's list holds only weak pointers, so this one keeps the note alive: dropping the
  // voice ends the note, even a looping one.
  std::shared_ptr<Note> note_;
};

std::unique_ptr<Voice> SilentSpeaker::Play(std::shared_ptr<const Sound> sound, Playback playback) {
  ++timesPlayed_[sound->name];
  auto note =
      std::make_shared<Note>(Note{sound->name, playback, Clock::UnscaledTime() + sound->length});
  // Clearing out ended notes at each Play keeps the list from growing for ever.
  std::erase_if(notes_, [](const auto& old) { return old.expired(); });
  notes_.push_back(note);
  return std::make_unique<SilentVoice>(std::move(note));
}

std::vector<SilentSpeaker::Playing> SilentSpeaker::NowPlaying() const {
  std::vector<Playing> playing;
  for (const auto& weakNote : notes_) {
    const auto note = weakNote.lock();
    if (!note) continue;
    // A loop ignores its end time, and other notes drop out once the unscaled clock reaches
    // theirs.
    if (note->playback.loop || !Clock::HasReached(Clock::UnscaledTime(), note->endTime)) {
      playing.push_back({note->name, note->playback.loop, note->playback.volume * Volume()});
    }
  }
  return playing;
}

int SilentSpeaker::TimesPlayed(const std::string& name) const {
  const auto found = timesPlayed_.find(name);
  return found == timesPlayed_.end() ? 0 : found->second;
}

void HeadlessDevice::QueueTap(Vec2 position) {
  // Both land in the same queue, so one delivery raises the press and then the release.
  QueueTouch({TouchPhase::Began, position});
  QueueTouch({TouchPhase::Ended, position});
}

}  // namespace sweetspot
