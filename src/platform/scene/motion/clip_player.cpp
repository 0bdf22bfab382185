/*
 * Plays a clip by tying its tracks to objects and setting their properties from the keys at the
 * current time. Play binds the tracks, which first undoes the previous clip's moves, and shows the
 * first pose at once; each animation step then advances the time and poses again. Bindings outlast
 * the end of a clip, so the next Play can still restore what it moved.
 */
#include "platform/scene/motion/clip_player.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

Vec4 Sample(const ClipTrack& track, float time, std::size_t& cursor) {
  const std::vector<ClipKey>& keys = track.keys;
  // The cursor saves searching from the first key at each step; when time has gone back, as after
  // a loop, the search starts over.
  if (keys[cursor].time > time) cursor = 0;
  while (cursor + 1 < keys.size() && keys[cursor + 1].time <= time) ++cursor;
  const ClipKey& from = keys[cursor];
  // Past this point the next key is later than `time`, so the division below has a positive
  // divisor even when keys share a time.
  if (cursor + 1 == keys.size() || time <= from.time || track.kind == TrackKind::Active) {
    return from.value;
  }
  const ClipKey& to = keys[cursor + 1];
  return glm::mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

void Apply(TrackKind kind, const Vec4& value, SceneObject& object) {
  switch (kind) {
    case TrackKind::Position:
      object.SetLocalPosition(value);
      return;
    case TrackKind::Rotation:
      object.SetLocalRotation(Euler(value));
      return;
    case TrackKind::Scale:
      object.SetLocalScale(value);
      return;
    case TrackKind::Active:
      object.SetActive(value.x != 0);
      return;
    case TrackKind::Tint:
    case TrackKind::Alpha:
      break;
  }
  for (const auto& component : object.Components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      // A tint replaces the alpha too, so on one object an Alpha track shows only if it comes
      // after the Tint track.
      drawable->color = kind == TrackKind::Tint ? value : Color(Vec3(drawable->color), value.x);
    }
  }
}

Vec4 RestOf(TrackKind kind, const SceneObject& object) {
  const Quat& rotation = object.LocalRotation();
  if (kind == TrackKind::Rotation) return {rotation.x, rotation.y, rotation.z, rotation.w};
  // Active, Tint and Alpha get the scale here as a filler, which Restore ignores: those properties
  // stay as the clip left them.
  return {kind == TrackKind::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void Restore(TrackKind kind, const Vec4& rest, SceneObject& object) {
  if (kind == TrackKind::Rotation)
    object.SetLocalRotation(QuatXyzw(rest.x, rest.y, rest.z, rest.w));
  if (kind == TrackKind::Position || kind == TrackKind::Scale) Apply(kind, rest, object);
}

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> clips)
    : clips_(std::move(clips)), speeds_(clips_->clips.size(), 1) {}

float ClipPlayer::Length(std::string_view name) const {
  return clips_->clips[Require(name)].length;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) { speeds_[Require(name)] = speed; }

void ClipPlayer::Play(std::string_view name) {
  // An unknown name throws before Bind runs, so the current clip plays on undisturbed.
  Bind(Require(name));
  time_ = 0;
  playing_ = true;
  Pose();
}

std::string_view ClipPlayer::Playing() const {
  return playing_ ? std::string_view(clips_->clips[current_].name) : std::string_view();
}

void ClipPlayer::OnEnable() {
  if (clips_->autoPlay && !playing_ && !DefaultClip().empty()) Play(DefaultClip());
}

void ClipPlayer::OnAnimate() {
  if (!playing_) return;
  const Clip& clip = clips_->clips[current_];
  time_ += Clock::DeltaTime() * speeds_[current_];
  if (Clock::HasReached(time_, clip.length)) {
    // With length 2, a time of 4.5 wraps to 0.5. A looping clip of length 0 stops instead, as fmod
    // by 0 gives no number. Without a loop, the time is set to the length for an exact last pose.
    playing_ = clip.loops && clip.length > 0;
    time_ = playing_ ? std::fmod(time_, clip.length) : clip.length;
  }
  Pose();
}

std::optional<std::size_t> ClipPlayer::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < clips_->clips.size(); ++i) {
    if (clips_->clips[i].name == name) return i;
  }
  return std::nullopt;
}

std::size_t ClipPlayer::Require(std::string_view name) const {
  if (const auto index = IndexOf(name)) return *index;
  throw std::invalid_argument(Object().Name() + " has no clip \"" + std::string(name) + "\"");
}

void ClipPlayer::Bind(std::size_t clip) {
  // Restoring comes before the new rests are read below; otherwise the old clip's pose would be
  // recorded as the rest.
  for (const Binding& binding : bindings_) {
    if (binding.target) Restore(binding.track->kind, binding.rest, *binding.target);
  }
  bindings_.clear();
  current_ = clip;
  for (const ClipTrack& track : clips_->clips[clip].tracks) {
    if (SceneObject* target = Object().FindPath(track.path)) {
      bindings_.push_back({&track, target, RestOf(track.kind, *target)});
    }
  }
}

void ClipPlayer::Pose() {
  // By index, since showing an object runs callbacks that may play another clip.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    // Applying a value may start another clip and refill the list, so the binding must not be used
    // after that call.
    if (SceneObject* target = binding.target.Get()) {
      const Vec4 value = Sample(*binding.track, static_cast<float>(time_), binding.cursor);
      Apply(binding.track->kind, value, *target);
    }
  }
}

}  // namespace sweetspot
