#pragma once

#include <string>

#include "platform/core/math.h"

namespace sweetspot {

class Widget;

// A value of any property: numbers and flags from the first component on, or a text.
struct WidgetValue {
  Vec4 numbers{0};
  std::string text;
};

// Something about a widget that content can set, switch by page and animate.
struct WidgetProperty {
  enum class Kind {
    Position,
    Offset,
    Size,
    Scale,
    Rotation,
    Alpha,
    Tint,
    Color,
    FontSize,
    Value,
    Max,
    // These switch; those above glide.
    Visible,
    Selected,
    Enabled,
    Playing,
    Text,
    Icon,
    Page,
  };

  bool Glides() const { return kind < Kind::Visible; }
  // Positions and sizes are those of the layout as authored, before anchors and stretching. Both
  // throw for a widget that has no such property.
  WidgetValue Read(Widget& widget) const;
  void Write(Widget& widget, const WidgetValue& value) const;

  bool operator==(const WidgetProperty&) const = default;

  Kind kind;
  // For Page.
  std::string controller;
};

struct WidgetSetting {
  WidgetProperty property;
  WidgetValue value;
};

}  // namespace sweetspot
