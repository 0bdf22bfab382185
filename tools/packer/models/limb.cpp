/*
 * Works out how two equally long bones must turn so that their far end meets a given node. `Reach`
 * solves this for one pose. `Bake` plays a clip on a copy of the skeleton, solves each sample and
 * stores the outcome as tracks, which `Thinned` reduces to the keys that matter.
 */
#include "packer/models/limb.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace sweetspot {
namespace {

constexpr float kSamplesPerSecond = 120;
// In degrees, for turns; the tolerance below serves positions and scales.
constexpr float kAngleTolerance = 1;
constexpr float kLengthTolerance = 0.006f;

// The member of a placement that a track sets; null for the other kinds of track.
Vec3* Channel(Placement& placement, TrackKind kind) {
  if (kind == TrackKind::Position) return &placement.at;
  if (kind == TrackKind::Rotation) return &placement.turn;
  return kind == TrackKind::Scale ? &placement.scale : nullptr;
}

// Expects at least one key, sorted by time. Outside the keys the nearest value holds. In between,
// the later key's ease shapes the way: with keys at 0 and 2, time 0.5 is a progress of 0.25 before
// easing.
Vec4 ValueAt(const std::vector<ClipKey>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
  if (next == keys.begin()) return next->value;
  const ClipKey& last = next[-1];
  if (next == keys.end()) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  return glm::mix(last.value, next->value, Eased(next->ease, progress));
}

// Points -y along the direction, by the angles that are nearest to those it had.
void Aim(Placement& bone, const Vec3& direction) {
  const Vec3 along = glm::normalize(direction);
  const float pitch = glm::degrees(std::atan2(-along.z, -along.y));
  // Adds the shortest turn to the old angle: from 170 to a pitch of -170 the remainder is 20,
  // giving 190. Without this, interpolating the keys would swing the bone almost all the way
  // round. The clamp keeps rounding errors out of `asin`.
  bone.turn = {bone.turn.x + std::remainder(pitch - bone.turn.x, 360.f), 0,
               glm::degrees(std::asin(std::clamp(along.x, -1.f, 1.f)))};
}

// Drops the keys that a straight line between their neighbours passes closely enough.
std::vector<ClipKey> Thinned(const std::vector<ClipKey>& samples, float tolerance) {
  // `from` is the last key kept. Values 0, 1, 2, 2, 2 at a small tolerance keep samples 0, 2 and
  // 4: the line from sample 0 to 3 misses the 1, so sample 2 becomes a key.
  std::vector<ClipKey> keys{samples.front()};
  for (std::size_t from = 0, to = 2; to < samples.size(); ++to) {
    const std::vector line{samples[from], samples[to]};
    const auto strays = [&](const ClipKey& sample) {
      return glm::distance(ValueAt(line, sample.time), sample.value) > tolerance;
    };
    if (std::none_of(&samples[from], &samples[to], strays)) continue;
    from = to - 1;
    keys.push_back(samples[from]);
  }
  keys.push_back(samples.back());
  return keys;
}

}  // namespace

Limb::Limb(const Source& limb, const Skeleton& skeleton)
    : upper_(skeleton.IndexOf(limb["upper"].Text(), limb)),
      lower_(skeleton.IndexOf(limb["lower"].Text(), limb)),
      end_(skeleton.IndexOf(limb["end"].Text(), limb)),
      length_(limb["length"].Number()),
      bend_(limb["bend"].As<Vec3>()) {
  // `Reach` places both nodes in one space, that of their common parent.
  if (upper_ == lower_ || skeleton.joints[upper_].parent != skeleton.joints[lower_].parent) {
    limb.Fail("the two nodes of a limb must be siblings");
  }
  if (length_ <= 0) limb["length"].Fail("expected more than 0");
}

void Limb::Reach(Skeleton& pose) const {
  Placement& upper = pose.joints[upper_].placement;
  Placement& lower = pose.joints[lower_].placement;
  // Column 3 of a matrix is its position, here brought from the skeleton's space into the
  // parent's.
  const Vec3 end = glm::inverse(pose.MatrixOf(pose.joints[upper_].parent)) * pose.MatrixOf(end_)[3];
  const Vec3 span = end - upper.at;
  const float half = glm::length(span) / 2;
  // The part of the bend direction at right angles to the span. It vanishes when the two are
  // parallel, and `kUp` then takes its place.
  const Vec3 aside = glm::cross(glm::cross(span, bend_), span);
  // Half the span, the bulge and a bone form a right triangle: bones of 5 over a span of 6 give 3
  // and 4. Beyond reach the bulge is 0 and the bones stretch instead: a span of 12 scales them by
  // 6 / 5.
  const float bulge = std::sqrt(std::max(length_ * length_ - half * half, 0.f));

  lower.at = upper.at + span / 2.f + bulge * (glm::length(aside) > 0 ? glm::normalize(aside) : kUp);
  Aim(upper, lower.at - upper.at);
  Aim(lower, end - lower.at);
  upper.scale.y = lower.scale.y = std::max(half / length_, 1.f);
}

void Limb::Bake(const Skeleton& rest, Clip& clip) const {
  Skeleton pose = rest;
  // Pairs tracks with the places in `pose` they drive. All joints count, since a moving parent
  // moves the limb too.
  std::vector<std::pair<const ClipTrack*, Vec3*>> inputs;
  for (int joint = 0; joint < std::ssize(pose.joints); ++joint) {
    const std::string path = pose.PathTo(joint);
    for (const ClipTrack& track : clip.tracks) {
      Vec3* channel = Channel(pose.joints[joint].placement, track.kind);
      if (channel && track.path == path) inputs.emplace_back(&track, channel);
    }
  }
  std::vector<std::pair<ClipTrack, const Vec3*>> outputs;
  for (const int joint : {upper_, lower_}) {
    for (const TrackKind kind : {TrackKind::Position, TrackKind::Rotation, TrackKind::Scale}) {
      // `Reach` leaves the upper node where it is, so its position needs no track.
      if (joint == upper_ && kind == TrackKind::Position) continue;
      outputs.push_back({{pose.PathTo(joint), kind}, Channel(pose.joints[joint].placement, kind)});
    }
  }

  const int steps = static_cast<int>(std::ceil(clip.length * kSamplesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    // The last sample falls on the clip's end: 0.33 seconds take 40 steps, and 40 / 120 is cut
    // back to 0.33.
    const float time = std::min(static_cast<float>(step) / kSamplesPerSecond, clip.length);
    for (const auto& [track, channel] : inputs) *channel = ValueAt(track->keys, time);
    // The pose carries over between samples, so `Aim` continues from the previous angles.
    Reach(pose);
    for (auto& [track, channel] : outputs) track.keys.push_back({time, Vec4(*channel, 0)});
  }
  for (auto& [track, channel] : outputs) {
    track.keys =
        Thinned(track.keys, track.kind == TrackKind::Rotation ? kAngleTolerance : kLengthTolerance);
    // Added only after sampling, because `inputs` points into this vector and growing it could
    // move the tracks.
    clip.tracks.push_back(std::move(track));
  }
}

}  // namespace sweetspot
