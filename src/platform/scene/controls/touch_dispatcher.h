#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

class ScrollView;
struct Touch;

// Lets a finger drag the scroll views of the scene, as the main camera shows them.
class TouchDispatcher final : public Component {
 public:
  void Dispatch(const Touch& touch);

 private:
  Handle<ScrollView> dragged_;
  // Where the finger was last, in that view's space.
  Vec2 finger_{0};
};

// Feeds the device's touches to the TouchDispatcher of its object.
class TouchFeed final : public Component {
 public:
  // It then goes on while it is disabled.
  bool forceActive = false;

 private:
  void OnWake() override;
};

}  // namespace sweetspot
