/*
 * Runs motions of scene objects along timelines that advance in the animation phase. The runtime's
 * list owns the timelines, while a Tween only refers to one weakly, so dropping it stops nothing
 * and an expired one counts as ended. Each motion is a function of progress that keeps its own
 * starting state. Append and Join move motions from one timeline to another, and the emptied one
 * is marked ended so that the list drops it.
 */
#include "platform/scene/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/loop.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

// The motions of one tween, each at its own stretch of time.
class Timeline {
 public:
  struct Motion {
    Handle<SceneObject> object;
    double duration;
    // Gets the progress from 0 to 1. Its first call finds the object where the motion starts.
    std::function<void(SceneObject&, float)> apply;
    double start = 0;
    bool done = false;
  };

  void Add(Motion motion, double start) {
    // Adding to the start, not setting it, keeps the spacing of motions taken from another
    // timeline.
    motion.start += start;
    length_ = std::max(length_, motion.start + motion.duration);
    motions_.push_back(std::move(motion));
  }

  void TakeOver(Timeline& other, bool together) {
    // On a timeline of length 2, an appended tween of length 1 starts at 2. Joining one of length
    // 3 then also starts at 2 and makes the length 5, where the next append begins.
    if (!together) lastStart_ = length_;
    for (Motion& motion : other.motions_) Add(std::move(motion), lastStart_);
    other.ended = true;
  }

  void Advance(double seconds) {
    if (ended) return;
    time_ += seconds;
    // Finished motions count too: one destroyed object ends the whole timeline, without its
    // callback.
    ended = std::ranges::any_of(motions_, [](const Motion& motion) { return !motion.object; });
    if (ended) return;
    for (Motion& motion : motions_) {
      if (motion.done || time_ < motion.start) continue;
      motion.done = Clock::HasReached(time_, motion.start + motion.duration);
      const double progress = motion.done ? 1 : (time_ - motion.start) / motion.duration;
      motion.apply(*motion.object, static_cast<float>(progress));
    }
    ended = Clock::HasReached(time_, length_);
    // The callback is taken out before it runs and `ended` is already set, so a call to Complete
    // from inside it does nothing.
    if (ended && onComplete) std::exchange(onComplete, nullptr)();
  }

  // Each unfinished motion gets one call with progress 1, in the order of adding; one that had not
  // begun finds its start and lands on its end in that call.
  void Complete() { Advance(length_); }

  std::function<void()> onComplete;
  bool ended = false;

 private:
  std::vector<Motion> motions_;
  double time_ = 0;
  double length_ = 0;
  double lastStart_ = 0;
};

namespace {

struct Timelines {
  void Advance() {
    // Those that the callbacks start wait for the next step.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
      // The captured copy keeps the timeline alive and reachable even if a callback starts a tween
      // and the list reallocates.
      Guarded([timeline = all[i]] { timeline->Advance(Clock::DeltaTime()); });
    }
    std::erase_if(all, [](const auto& timeline) { return timeline->ended; });
  }

  std::vector<std::shared_ptr<Timeline>> all;
  Random shakes;
  // Declared last, so it is made after the list that it steps through and destroyed before it.
  Subscription phase = Loop::Attach(Phase::Animation, [this] { Advance(); });
};

std::shared_ptr<Timeline> NewTimeline() {
  return Runtime::Get<Timelines>().all.emplace_back(std::make_shared<Timeline>());
}

std::shared_ptr<Timeline> NewTimeline(Timeline::Motion motion) {
  const auto timeline = NewTimeline();
  timeline->Add(std::move(motion), 0);
  return timeline;
}

// The offsets that a shake passes through, from none to none.
std::vector<Vec3> Swings(double duration, const ShakeSettings& settings) {
  Random& random = Runtime::Get<Timelines>().shakes;
  // Vibrato 10 over 0.5 seconds gives 5 swings, at 1, 0.75, 0.5, 0.25 and 0 times the strength. At
  // least 2 are needed, since the fading divides by count - 1.
  const int count = std::max(static_cast<int>(settings.vibrato * duration), 2);
  std::vector<Vec3> swings{Vec3(0)};
  float degrees = random.Float(0, 360);
  for (int i = 0; i < count; ++i) {
    const float distance = settings.strength * (count - 1 - i) / (count - 1);
    swings.push_back(AngleAxis(degrees, kForward) * kRight * distance);
    degrees += 180 + random.Float(-settings.randomness, settings.randomness);
  }
  return swings;
}

}  // namespace

Tween Tween::Move(SceneObject& object, const Vec3& to, double duration, bool snapping) {
  auto apply = [=, from = std::optional<Vec3>()](SceneObject& moved, float progress) mutable {
    // Reading the start at the first call lets an appended move begin where the one before it left
    // the object.
    if (!from) from = moved.Position();
    const Vec3 position = glm::mix(*from, to, Eased(kDefaultEase, progress));
    moved.SetPosition(snapping ? glm::round(position) : position);
  };
  return Tween(NewTimeline({object, duration, apply}));
}

Tween Tween::Rotate(SceneObject& object, const Quat& to, double duration) {
  auto apply = [=, from = std::optional<Quat>()](SceneObject& turned, float progress) mutable {
    if (!from) from = turned.Rotation();
    // slerp takes the shorter way round, so a turn of 270 degrees goes 90 the other way.
    turned.SetRotation(glm::slerp(*from, to, Eased(kDefaultEase, progress)));
  };
  return Tween(NewTimeline({object, duration, apply}));
}

Tween Tween::Shake(SceneObject& object, double duration, const ShakeSettings& settings) {
  // Shared by all shakes of an object, so that none takes the offset of another for its rest.
  struct Shaken {
    Handle<SceneObject> object;
    Vec3 rest;
    Vec3 shown;
  };
  auto apply = [swings = Swings(duration, settings)](SceneObject& shaken, float progress) {
    std::vector<Shaken>& all = Runtime::Get<std::vector<Shaken>>();
    std::erase_if(all, [](const Shaken& each) { return !each.object; });
    auto state = std::ranges::find(all, Handle(shaken), &Shaken::object);
    const Vec3 position = shaken.LocalPosition();
    if (state == all.end()) state = all.insert(state, {shaken, position, position});
    // A position other than the one last shown means something else moved the object, and that
    // becomes the new rest. If the rest is 0, 0.3 was shown and a move sets 5, the shake goes on
    // about 5. A second shake finds the shown position unchanged and keeps the rest.
    if (position != state->shown) state->rest = position;

    const float along = progress * (swings.size() - 1);
    // The cap lets progress 1 reach the last offset, which is zero, so the object ends at its
    // rest.
    const std::size_t swing = std::min(static_cast<std::size_t>(along), swings.size() - 2);
    state->shown = state->rest + glm::mix(swings[swing], swings[swing + 1], along - swing);
    shaken.SetLocalPosition(state->shown);
  };
  return Tween(NewTimeline({object, duration, apply}));
}

Tween Tween::Sequence() { return Tween(NewTimeline()); }

Tween Tween::Append(const Tween& other) const {
  // Nothing happens when either has ended; otherwise `other` no longer counts as playing from here
  // on.
  if (IsPlaying() && other.IsPlaying()) timeline_.lock()->TakeOver(*other.timeline_.lock(), false);
  return *this;
}

Tween Tween::Join(const Tween& other) const {
  if (IsPlaying() && other.IsPlaying()) timeline_.lock()->TakeOver(*other.timeline_.lock(), true);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  // A callback set after the end is not run.
  if (const auto timeline = timeline_.lock()) timeline->onComplete = std::move(callback);
  return *this;
}

void Tween::Complete() const {
  if (const auto timeline = timeline_.lock()) timeline->Complete();
}

bool Tween::IsPlaying() const {
  const auto timeline = timeline_.lock();
  // An ended timeline stays in the list until the step's cleanup, so a live pointer alone does not
  // mean that it plays.
  return timeline && !timeline->ended;
}

}  // namespace sweetspot
