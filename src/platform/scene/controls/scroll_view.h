#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sweetspot {

struct ComponentSetup;

// A rectangle in its object's x-y plane, with its top left corner at the origin.
class Area final : public Component {
 public:
  explicit Area(Vec2 extent = Vec2(0)) : size(extent) {}
  // Property: "size".
  explicit Area(const ComponentSetup& setup);

  // The point is in its object's space.
  bool Contains(Vec2 point) const;

  Vec2 size;
};

// Slides a child's Area about behind the Area of its own object.
class ScrollView final : public Component {
 public:
  explicit ScrollView(SceneObject& content);
  // Property: "content", the child's path.
  explicit ScrollView(const ComponentSetup& setup);

  // Moves the content, as far as it overhangs.
  void ScrollBy(Vec2 offset);
  // From 0 at the left to 1 at the right, and from 0 at the bottom to 1 at the top.
  Vec2 NormalizedPosition() const;

  // Raised with that position late in each step in which the content has moved.
  Event<Vec2> valueChanged;

 private:
  void OnLateUpdate() override;
  Vec2 Overhang() const;

  Handle<SceneObject> content_;
  Vec2 announced_{0};
};

}  // namespace sweetspot
