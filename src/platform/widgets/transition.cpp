/*
 * Plays keyframes by writing interpolated values into widget properties. Play, PlayReverse and
 * autoplay all go through Start, which replaces the current run; Advance then moves its time on by
 * one clock step and shows the result. Time counts up in reverse too, and Show mirrors it.
 */
#include "platform/widgets/transition.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/widgets/widget.h"

namespace sweetspot {
namespace {

WidgetValue ValueAt(const Transition::Track& track, double time) {
  // Finds the first key still ahead. Of keys at the same time the later one wins, and the interval
  // divided by below is never zero.
  const auto next = std::ranges::find_if(
      track.keys, [time](const auto& key) { return !Clock::HasReached(time, key.time); });
  if (next == track.keys.begin()) return next->value;
  const Transition::Key& last = *(next - 1);
  // A property that does not glide keeps the last key's value until the next is reached.
  if (next == track.keys.end() || !track.property.Glides()) return last.value;
  const float progress = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return {glm::mix(last.value.numbers, next->value.numbers, progress)};
}

}  // namespace

Transition::Transition(std::string name, Script script)
    : name_(std::move(name)), script_(std::move(script)) {
  for (const Track& track : script_.tracks) length_ = std::max(length_, track.keys.back().time);
}

void Transition::Play(Done done, double delay) { Start({.time = -delay, .done = std::move(done)}); }

void Transition::PlayReverse(Done done, double delay) {
  Start({.time = -delay, .reverse = true, .done = std::move(done)});
}

void Transition::Start(Run run) {
  run_ = std::move(run);
  // With a delay, nothing is written until it has passed.
  if (run_->time >= 0) Show(0, run_->reverse);
}

void Transition::JumpToEnd() {
  if (const auto run = std::exchange(run_, std::nullopt)) Show(length_, run->reverse);
}

void Transition::SetPaused(bool paused) {
  if (run_) run_->paused = paused;
}

void Transition::Advance(const Widget& component) {
  if (script_.autoplay) FollowAutoplay(component);
  if (!run_ || run_->paused) return;

  run_->time += Clock::kStep;
  // Keeps the overshoot: 2.1 in a length of 2 goes on from 0.1.
  if (run_->loop && length_ > 0) run_->time = std::fmod(run_->time, length_);
  if (Clock::HasReached(run_->time, length_) && !run_->loop) {
    // JumpToEnd clears the run, so the callback is taken out first. Called last, it can start a
    // new play that nothing here overwrites.
    const Done done = std::move(run_->done);
    JumpToEnd();
    if (done) done();
  } else if (run_->time >= 0) {
    Show(run_->time, run_->reverse);
  }
}

void Transition::FollowAutoplay(const Widget& component) {
  const bool due = component.IsShown() && std::ranges::all_of(*script_.autoplay, &Condition::Holds);
  // Acts only when the answer changes, so a finished play does not restart while the conditions go
  // on holding.
  if (std::exchange(autoplaying_, due) == due) return;
  if (due && !run_) {
    Start({.loop = script_.loop});
  } else if (!due && run_ && !run_->done) {
    // A run with a callback was not started by autoplay, and is left to finish.
    JumpToEnd();
  }
}

void Transition::Show(double elapsed, bool reverse) const {
  const double time = reverse ? length_ - elapsed : elapsed;
  for (const Track& track : script_.tracks) {
    if (track.target) track.property.Write(*track.target, ValueAt(track, time));
  }
}

}  // namespace sweetspot
