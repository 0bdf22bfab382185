/*
 * Keeps a scroll position along one axis and moves it by drags, wheel, steps and glides. Scroll
 * commands end in ScrollTo, which jumps or sets up a glide for Advance to carry out; EndDrag makes
 * a glide from the measured velocity. A new scroll ends both drag and glide, and a new drag ends
 * the glide, so the two never compete.
 */
#include "platform/widgets/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/ease.h"

namespace sweetspot {
namespace {

constexpr double kScrollSeconds = 0.25;
constexpr double kCoastSeconds = 0.5;
// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
// The share of the velocity that each step's motion makes up.
constexpr float kVelocityResponse = 0.4f;
constexpr float kWheelNotchLength = 80;
// In items: keeps rounding errors from carrying a scroll on to one more item.
constexpr float kSnapTolerance = 1e-3f;

}  // namespace

// In a centred list each item has half a gap on either side, so that all shares are equal.
float ScrollPane::ContentLength() const {
  // Three items at a pitch of 110 with gap 10 take 320, or 330 when centred.
  return std::max(extent_.itemCount * Pitch() - (extent_.centered ? 0 : extent_.gap), 0.0f);
}

float ScrollPane::First() const { return extent_.centered ? Pitch() / 2 : 0; }

float ScrollPane::Last() const {
  // Never below First(), as std::clamp needs ordered bounds.
  return std::max(ContentLength() - (extent_.centered ? Pitch() / 2 : extent_.viewLength), First());
}

float ScrollPane::Clamped(float position) const { return std::clamp(position, First(), Last()); }

float ScrollPane::Ratio() const {
  return Last() > First() ? (Clamped(position_) - First()) / (Last() - First()) : 0;
}

float ScrollPane::ItemAt(float position) const {
  return Pitch() > 0 ? (position - First()) / Pitch() : 0;
}

float ScrollPane::PositionOfItem(float item) const { return First() + item * Pitch(); }

float ScrollPane::ItemStart(int index) const {
  // Centres item 0 at position First(): with view 300, gap 10 and pitch 110 it starts at 155 - 55
  // = 100.
  const float lead = extent_.centered ? (extent_.viewLength + extent_.gap) / 2 : 0;
  return lead + index * Pitch() - position_;
}

int ScrollPane::FirstItemInView() const {
  return Pitch() > 0 ? std::max(static_cast<int>(-ItemStart(0) / Pitch()), 0) : 0;
}

int ScrollPane::MostItemsInView() const {
  // One more for items cut at both ends: view 300 and pitch 110 give 3 + 1.
  return Pitch() > 0 ? static_cast<int>(std::ceil(extent_.viewLength / Pitch())) + 1 : 0;
}

void ScrollPane::SetExtent(const Extent& extent) {
  extent_ = extent;
  // Does not raise `scrolled`, so the caller has to place its items afterwards.
  position_ = Clamped(position_);
  if (glide_) glide_->to = Clamped(glide_->to);
}

void ScrollPane::ScrollBySteps(float steps, bool animated) { ScrollBy(steps * step_, animated); }

void ScrollPane::Wheel(float notches) {
  ScrollBy(-notches * (snaps_ ? step_ : kWheelNotchLength), true);
}

void ScrollPane::ScrollBy(float distance, bool animated) {
  float target = Destination() + distance;
  if (snaps_) {
    const float item = ItemAt(target);
    // Goes on to the next item in the direction of travel: 2.3 becomes 3 forwards, 1.7 becomes 1
    // backwards.
    target = PositionOfItem(distance > 0 ? std::ceil(item - kSnapTolerance)
                                         : std::floor(item + kSnapTolerance));
  }
  ScrollTo(target, animated);
}

void ScrollPane::ScrollToItem(int index, bool animated) {
  const float atStart = PositionOfItem(index);
  const float atEnd = atStart + extent_.itemLength - extent_.viewLength;
  // Moves no further than needed. With atEnd 350 and atStart 550, position 0 goes to 350, 400
  // stays and 700 goes to 550.
  ScrollTo(extent_.centered ? atStart : std::min(std::max(position_, atEnd), atStart), animated);
}

void ScrollPane::ScrollTo(float position, bool animated) {
  dragging_ = false;
  glide_.reset();
  if (animated) {
    glide_ = Glide{position_, Clamped(position), kScrollSeconds};
  } else {
    MoveTo(Clamped(position));
  }
}

void ScrollPane::MoveTo(float position) {
  if (std::exchange(position_, position) != position) scrolled.Raise();
}

void ScrollPane::BeginDrag() {
  glide_.reset();
  dragging_ = true;
  velocity_ = 0;
  // `dragged_` follows the finger undamped, so that Drag damps the whole excess once and not again
  // at every call.
  sampled_ = dragged_ = position_;
}

void ScrollPane::Drag(float distance) {
  if (!dragging_) return;
  dragged_ -= distance;
  // 100 beyond an end shows as 35.
  MoveTo(std::lerp(Clamped(dragged_), dragged_, kOverdrag));
}

void ScrollPane::EndDrag() {
  if (!std::exchange(dragging_, false)) return;
  // An even slowing-down covers half of what the starting speed would.
  float target = position_ + velocity_ * kCoastSeconds / 2;
  if (snaps_) target = PositionOfItem(std::round(ItemAt(target)));
  const bool coasts = std::abs(Clamped(target) - position_) > Pitch() / 2;
  glide_ = Glide{position_, Clamped(target), coasts ? kCoastSeconds : kScrollSeconds};
}

void ScrollPane::Advance() {
  if (dragging_) {
    // Motion per step becomes speed per second. A resting finger lets the velocity fade, 100 to 60
    // to 36, so a late release hardly coasts.
    const float speed = (position_ - std::exchange(sampled_, position_)) * Clock::kStepsPerSecond;
    velocity_ = std::lerp(velocity_, speed, kVelocityResponse);
  }
  if (!glide_) return;

  glide_->elapsed += Clock::kStep;
  // Copied, because `glide_` may be reset before the values are used.
  const auto [from, to, seconds, elapsed] = *glide_;
  if (Clock::HasReached(elapsed, seconds)) {
    // Reset before the events, so that a scroll started by a listener is kept.
    glide_.reset();
    MoveTo(to);
    scrollEnded.Raise();
  } else {
    MoveTo(std::lerp(from, to, Eased(Ease::QuadOut, elapsed / seconds)));
  }
}

}  // namespace sweetspot
