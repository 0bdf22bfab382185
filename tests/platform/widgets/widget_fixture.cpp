/*
 * Gives widget tests a root, fonts and a package built from JSON text, and turns touches into
 * steps of the device. Show registers the package through Define, creates "Main" from it and hangs
 * it on the root. Send and Tap queue input and step once, so its effects can be checked on return.
 */
#include "widget_fixture.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

WidgetTest::WidgetTest() : DeviceTest(OnOwnPackage{}) {
  std::filesystem::create_directories(ownPackage / "assets/Fonts");
  const std::string text = Files::ReadText(SourceFolder() / "content/fonts.json");
  const auto fonts = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  for (const auto& [name, file] : fonts.items()) {
    std::filesystem::create_symlink(file.get<std::string>(), ownPackage / "assets/Fonts" / name);
  }
  root.SetDesignSize({640, 960});
}

void WidgetTest::Define(std::string_view components) {
  // The text is spliced between the braces of "components", so it must be bare members without
  // braces of their own.
  const std::string descriptor = R"({
    "id": "pkg",
    "colors": {"red": "#ff0000"},
    "styles": {"big": {"fontSize": 60, "color": "red"}},
    "atlases": [[128, 64]],
    "pictures": {
      "dot": {"atlas": 0, "area": [0, 0, 40, 20], "scale": 2, "slice": [0, 0, 0, 0]},
      "frame": {"atlas": 0, "area": [64, 0, 60, 60], "scale": 2, "slice": [10, 10, 10, 10]}
    },
    "components": {)" + std::string(components) +
                                 "}}";
  // The loader holds its own copy of the descriptor, as it may be called after Define has
  // returned. A request for anything but ".bytes" gets the atlas: 128 x 64 pixels of 4 bytes.
  WidgetFactory::Inst().AddPackage("UI/Test", [descriptor](auto&, const std::string& extension) {
    if (extension == ".bytes") return PackageFile(ToBytes(descriptor));
    return PackageFile(std::make_shared<const Texture>(Bitmap{128, 64, Bytes(128 * 64 * 4)}));
  });
}

Container& WidgetTest::Show(std::string_view components) {
  Define(components);
  auto& main = WidgetFactory::Inst().Create<Container>("Test", "Main");
  root.AddChild(main);
  return main;
}

void WidgetTest::Send(TouchPhase phase, Vec2 position, float wheel) {
  device.QueueTouch({phase, position, wheel});
  Step();
}

void WidgetTest::Tap(Vec2 position) {
  device.QueueTap(position);
  Step();
}

// The reference is to the fixture's one list, which the next Draw fills again.
const DrawList& WidgetTest::Draw() {
  root.DrawInto(drawList_);
  return drawList_;
}

Rect WidgetTest::DrawnBounds() {
  // Starts inside out so that the first vertex sets both corners. With nothing drawn it is
  // returned that way, min above max.
  Rect bounds{Vec2(1e6f), Vec2(-1e6f)};
  for (const UiVertex& vertex : Draw().vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

void WidgetTest::Watch(Widget& widget) {
  // The name is copied now, so a later click needs nothing from the widget.
  widget.clicked.Listen([this, name = widget.Name()] { clicks.push_back(name); }).DisposeTo(widget);
}

}  // namespace sweetspot
