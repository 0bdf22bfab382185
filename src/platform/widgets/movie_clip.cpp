/*
 * Adds up clock time while playing and derives the shown frame from it.
 */
#include "platform/widgets/movie_clip.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/widgets/painter.h"

namespace sweetspot {

void MovieClip::SetFrames(std::vector<Cutout> frames, double framesPerSecond) {
  frames_ = std::move(frames);
  framesPerSecond_ = framesPerSecond;
  time_ = 0;
}

int MovieClip::Frame() const {
  // The clamp holds the last frame once the time is up, and gives 0 when there are no frames.
  return std::clamp(static_cast<int>(time_ * framesPerSecond_), 0, std::max(FrameCount() - 1, 0));
}

void MovieClip::PlayOnce() {
  time_ = 0;
  playing_ = true;
  once_ = true;
}

void MovieClip::Advance() {
  if (!playing_) return;
  time_ += Clock::kStep;
  const double length = FrameCount() / framesPerSecond_;
  if (!Clock::HasReached(time_, length)) return;
  if (once_) {
    // Cleared before the event, so that a listener may call PlayOnce again.
    playing_ = false;
    ended.Raise();
  } else {
    // Carries the overshoot into the next round.
    time_ = std::min(time_ - length, length);
  }
}

void MovieClip::Paint(const Painter& painter) const {
  if (!frames_.empty()) painter.DrawCutout(frames_[Frame()], {{0, 0}, Size()});
}

}  // namespace sweetspot
