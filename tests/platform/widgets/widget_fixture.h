#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_factory.h"
#include "support/device_test.h"

namespace sweetspot {

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

// A root of the game's design size, the game's fonts, and a package "Test" with the id "pkg". Its
// pictures are "dot" (20 x 10) and "frame" (30 x 30, with borders of 10).
class WidgetTest : public DeviceTest {
 protected:
  WidgetTest();

  // Takes the members of a JSON object of components.
  static void Define(std::string_view components);
  // Defines the components and puts the one called "Main" on the root.
  Container& Show(std::string_view components);

  void Send(TouchPhase phase, Vec2 position, float wheel = 0);
  void Tap(Vec2 position);

  // What the screen shows now.
  const DrawList& Draw();
  template <class Entry>
  std::vector<Entry> Drawn() {
    std::vector<Entry> entries;
    for (const auto& entry : Draw().entries) {
      if (const auto* wanted = std::get_if<Entry>(&entry)) entries.push_back(*wanted);
    }
    return entries;
  }
  Rect DrawnBounds();

  // Notes each click on the widget in `clicks`, by its name.
  void Watch(Widget& widget);

  UiRoot& root = UiRoot::Inst();
  std::vector<std::string> clicks;

 private:
  DrawList drawList_;
};

}  // namespace sweetspot
