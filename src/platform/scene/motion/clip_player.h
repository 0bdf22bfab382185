#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/motion/clip.h"

namespace sweetspot {

// Plays one named clip at a time on its object's tree, on the scaled clock. A clip that does not
// loop leaves its last pose. It stops when it ceases to run.
class ClipPlayer final : public Component {
 public:
  explicit ClipPlayer(std::shared_ptr<const ClipSet> clips);

  int ClipCount() const { return static_cast<int>(clips_->clips.size()); }
  bool HasClip(std::string_view name) const { return IndexOf(name).has_value(); }
  const std::string& DefaultClip() const { return clips_->defaultClip; }
  // In seconds at speed 1. Throws for a clip that it does not have, as do SetSpeed and Play.
  float Length(std::string_view name) const;
  // The clip keeps this speed until it is set again.
  void SetSpeed(std::string_view name, float speed);
  void SetSpeedOfAll(float speed) { speeds_.assign(speeds_.size(), speed); }

  // Starts the clip from its beginning, in place of the one that plays. Positions, rotations and
  // scales that the clip before it moved and this one does not go back to what they were.
  void Play(std::string_view name);
  // Leaves the pose as it is.
  void Stop() { playing_ = false; }
  // The name of the clip that plays, or the empty text.
  std::string_view Playing() const;

 private:
  struct Binding {
    const ClipTrack* track;
    Handle<SceneObject> target;
    // What the track's property was before the clip began.
    Vec4 rest;
    // The key that the last sample ended at.
    std::size_t cursor = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnAnimate() override;
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  std::size_t Require(std::string_view name) const;
  void Bind(std::size_t clip);
  void Pose();

  std::shared_ptr<const ClipSet> clips_;
  std::vector<float> speeds_;
  std::vector<Binding> bindings_;
  std::size_t current_ = 0;
  double time_ = 0;
  bool playing_ = false;
};

}  // namespace sweetspot
