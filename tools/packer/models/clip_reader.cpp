/*
 * Turns the poses written for a node into clips made of tracks, one for each joint and channel
 * that a pose mentions. `ReadClip` goes through the poses in order and `AddKey` files each member
 * under its track, creating the track on first use. Limbs come last, because their keys are
 * computed from the finished tracks of the other joints.
 */
#include "packer/models/clip_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "packer/models/limb.h"

namespace sweetspot {
namespace {

constexpr std::pair<std::string_view, TrackKind> kChannels[] = {
    {"at", TrackKind::Position},   {"turn", TrackKind::Rotation}, {"scale", TrackKind::Scale},
    {"active", TrackKind::Active}, {"tint", TrackKind::Tint},     {"alpha", TrackKind::Alpha},
};

Ease ReadEase(const Source& object, Ease fallback) {
  const auto name = object.Find("ease");
  // Only a missing ease falls back; an unknown name is a fault.
  if (!name) return fallback;
  const auto ease = ParseEase(name->Text());
  if (!ease) name->Fail(fmt::format("there is no ease \"{}\"", name->Text()));
  return *ease;
}

// What a channel holds when no key has set it. Tint and alpha rest at 1 in all components, and
// active at 1 or 0 as the joint says.
Vec4 RestValue(const Joint& joint, TrackKind kind) {
  if (kind == TrackKind::Position) return {joint.placement.at, 0};
  if (kind == TrackKind::Rotation) return {joint.placement.turn, 0};
  if (kind == TrackKind::Scale) return {joint.placement.scale, 0};
  return Vec4(kind != TrackKind::Active || joint.active);
}

Vec4 ReadValue(const Source& value, TrackKind kind, const PaintBox& paints) {
  if (kind == TrackKind::Active) return Vec4(value.Flag());
  if (kind == TrackKind::Tint) return paints.ColorOf(value);
  if (kind == TrackKind::Alpha) return Vec4(value.Number());
  return {value.As<Vec3>(), 0};
}

// Adds the key for one member of a pose, such as "head.turn".
void AddKey(Clip& clip, ClipKey key, std::string_view target, const Source& value,
            const Skeleton& skeleton, const PaintBox& paints) {
  // The last dot separates the channel, so a node's name may contain dots: "arm.left.turn" is
  // "turn" of "arm.left".
  const std::size_t dot = target.rfind('.');
  const auto* channel = std::ranges::find_if(
      kChannels, [&](const auto& known) { return known.first == target.substr(dot + 1); });
  if (dot == target.npos || channel == std::end(kChannels)) {
    value.Fail("expected a node's name and .at, .turn, .scale, .active, .tint or .alpha");
  }
  const TrackKind kind = channel->second;
  const int joint = skeleton.IndexOf(target.substr(0, dot), value);
  const std::string path = skeleton.PathTo(joint);

  auto track = std::ranges::find_if(clip.tracks, [&](const ClipTrack& other) {
    return other.path == path && other.kind == kind;
  });
  if (track == clip.tracks.end()) {
    track = clip.tracks.insert(track, {path, kind});
    // A track whose first key comes later starts from the rest pose. With a first key at 0.5 it
    // moves from rest to that value between 0 and 0.5.
    if (key.time > 0) track->keys.push_back({0, RestValue(skeleton.joints[joint], kind)});
  }
  // Times within a track must strictly increase, as sampling searches them by order and divides by
  // their differences.
  if (!track->keys.empty() && track->keys.back().time >= key.time) {
    value.Fail("the key does not come after the one before it");
  }
  key.value = ReadValue(value, kind, paints);
  track->keys.push_back(key);
}

Clip ReadClip(const std::string& name, const Source& given, const Skeleton& skeleton,
              const PaintBox& paints) {
  Clip clip{.name = name, .loops = given.Flag("loops", false)};
  const Ease ease = ReadEase(given, Ease::SineInOut);
  for (const Source& pose : given.Objects("keys")) {
    // The pose's own ease wins over the clip's, which wins over SineInOut.
    const ClipKey key{.time = pose["t"].Number(), .ease = ReadEase(pose, ease)};
    clip.length = std::max(clip.length, key.time);
    for (const auto& [target, value] : pose.Members()) {
      if (target != "t" && target != "ease") AddKey(clip, key, target, value, skeleton, paints);
    }
  }
  const float lastKey = clip.length;
  clip.length = given.Number("length", lastKey);
  // A given length may add time after the last key but not cut keys off. A clip whose only key is
  // at 0 needs one, since its length would be 0.
  if (clip.length <= 0 || clip.length < lastKey) given.Fail("the clip is too short for its keys");
  for (ClipTrack& track : clip.tracks) {
    if (!clip.loops || track.keys.back().time == clip.length) continue;
    // Closes the loop by returning to the first value at the end. Keys at 0 and 0.4 in a clip of
    // length 1 gain a third at 1; a track that already has a key at the end keeps its own.
    track.keys.push_back({clip.length, track.keys.front().value, ease});
  }
  return clip;
}

}  // namespace

ClipSet ReadClips(const Source& node, Skeleton& skeleton, const PaintBox& paints) {
  ClipSet set{.defaultClip = node.Text("default", ""), .autoPlay = node.Flag("autoPlay", false)};
  for (const auto& [name, given] : node["clips"].Members()) {
    set.clips.push_back(ReadClip(name, given, skeleton, paints));
  }
  // Playing by itself also requires a default that names one of the clips.
  if ((set.autoPlay || !set.defaultClip.empty()) &&
      std::ranges::count(set.clips, set.defaultClip, &Clip::name) == 0) {
    node.Fail(fmt::format("there is no clip \"{}\" to be the default", set.defaultClip));
  }
  for (const Source& given : node.Objects("limbs")) {
    const Limb limb(given, skeleton);
    // The rest pose is bent first, so `Bake` starts from angles that already fit. A later limb
    // also sees the tracks baked for the earlier ones.
    limb.Reach(skeleton);
    for (Clip& clip : set.clips) limb.Bake(skeleton, clip);
  }
  return set;
}

}  // namespace sweetspot
