#pragma once

#include <vector>

#include "platform/widgets/cutout.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// Shows pictures one after another on the unscaled clock. It starts by playing in a loop.
class MovieClip : public Widget {
 public:
  void SetFrames(std::vector<Cutout> frames, double framesPerSecond);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int Frame() const;

  bool IsPlaying() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  // Plays from the first frame to the last, stays there and raises `ended`.
  void PlayOnce();

  Event<> ended;

 protected:
  void Paint(const Painter& painter) const override;
  void Advance() override;

 private:
  std::vector<Cutout> frames_;
  double framesPerSecond_ = 12;
  double time_ = 0;
  bool playing_ = true;
  bool once_ = false;
};

}  // namespace sweetspot
