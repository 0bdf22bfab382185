#pragma once

#include <vector>

#include "platform/widgets/controller.h"
#include "platform/widgets/widget_property.h"

namespace sweetspot {

// Settings that a widget has while a condition holds.
struct Look {
  Condition condition;
  std::vector<WidgetSetting> settings;
};

// Both hold from now on, for the widget's life.
void ShowOnlyWhile(Widget& widget, const std::vector<Condition>& conditions);
// Later looks go over earlier ones, and the widget gets its own values back when they end.
void FollowLooks(Widget& widget, std::vector<Look> looks);

}  // namespace sweetspot
