#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ease.h"
#include "platform/widgets/controller.h"
#include "platform/widgets/widget_property.h"

namespace sweetspot {

// A keyframed animation of a component's widgets, on the unscaled clock.
class Transition : public Tracked {
 public:
  struct Key {
    double time;
    WidgetValue value;
    // Shapes the way to this key.
    Ease ease = Ease::Linear;
  };

  struct Track {
    Handle<Widget> target;
    WidgetProperty property;
    // At least one, in order of time.
    std::vector<Key> keys;
  };

  struct Script {
    std::vector<Track> tracks;
    bool loop = false;
    // When given, it plays whenever its component is shown and all these start to hold.
    std::optional<std::vector<Condition>> autoplay;
  };

  using Done = std::function<void()>;

  Transition(std::string name, Script script);

  const std::string& Name() const { return name_; }
  double Length() const { return length_; }
  bool IsPlaying() const { return run_.has_value(); }

  // Plays it once, after `delay` seconds, in place of any running play and its callback.
  void Play(Done done = {}, double delay = 0);
  void PlayReverse(Done done = {}, double delay = 0);
  // Both end a running play without its callback: where it stands, or at its end.
  void Stop() { run_.reset(); }
  void JumpToEnd();
  // Holds or resumes the running play.
  void SetPaused(bool paused);

  // For its component, once a step.
  void Advance(const Widget& component);

 private:
  struct Run {
    // Negative during the delay.
    double time = 0;
    bool reverse = false;
    bool loop = false;
    bool paused = false;
    Done done;
  };

  void Start(Run run);
  void FollowAutoplay(const Widget& component);
  void Show(double elapsed, bool reverse) const;

  std::string name_;
  Script script_;
  double length_ = 0;
  std::optional<Run> run_;
  bool autoplaying_ = false;
};

}  // namespace sweetspot
