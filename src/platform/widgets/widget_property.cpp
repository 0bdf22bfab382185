/*
 * Maps each kind of property to the getter and setter of the widget that really carries it. Read
 * packs the result into a WidgetValue and Write unpacks one, and their two switches have to mirror
 * each other so that a value read can be written back. The helpers above them find the target,
 * which may be a child of the given widget, and throw std::invalid_argument when there is none of
 * the right class.
 */
#include "platform/widgets/widget_property.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/type_name.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/movie_clip.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/shape.h"

namespace sweetspot {
namespace {

using Kind = WidgetProperty::Kind;

// Unlike a dynamic_cast to a reference, a mismatch is reported with the widget's name and the
// wanted type.
template <class T>
T& As(Widget& widget) {
  if (auto* typed = dynamic_cast<T*>(&widget)) return *typed;
  throw std::invalid_argument(fmt::format("\"{}\" is no {}", widget.Name(), TypeName(typeid(T))));
}

// A component's text and icon are those of its children "title" and "icon".
Widget& Bearer(Widget& widget, std::string_view child) {
  // The search repeats inside the child it finds: if a component's "title" is itself a component,
  // its own "title" is next, until something that is no container turns up. The caller then checks
  // the class of that widget.
  const auto* container = dynamic_cast<Container*>(&widget);
  if (!container) return widget;
  if (const auto found = container->FindChild(child)) return Bearer(*found, child);
  throw std::invalid_argument(fmt::format("\"{}\" has no child \"{}\"", widget.Name(), child));
}

Label& LabelOf(Widget& widget) { return As<Label>(Bearer(widget, "title")); }

// The operation is called with either a PictureLoader or a Picture, so it must compile for both
// and return the same type for both.
template <class Operation>
auto WithIcon(Widget& widget, Operation operation) {
  Widget& icon = Bearer(widget, "icon");
  auto* loader = dynamic_cast<PictureLoader*>(&icon);
  return loader ? operation(*loader) : operation(As<Picture>(icon));
}

Controller& ControllerOf(Widget& widget, const std::string& name) {
  if (const auto controller = As<Container>(widget).FindController(name)) return *controller;
  throw std::invalid_argument(fmt::format("there is no controller \"{}\"", name));
}

// A shape gives its fill colour; any other widget has to lead to a label, whose text colour is
// used. SetColor chooses in the same way.
Color ColorOf(Widget& widget) {
  const auto* shape = dynamic_cast<Shape*>(&widget);
  return shape ? shape->FillColor() : LabelOf(widget).TextColor();
}

void SetColor(Widget& widget, Color color) {
  auto* shape = dynamic_cast<Shape*>(&widget);
  shape ? shape->SetFillColor(color) : LabelOf(widget).SetTextColor(color);
}

// The style is set as a whole, so a copy is changed in one field and the others keep their values.
void SetFontSize(Label& label, float size) {
  TextStyle style = label.Style();
  style.fontSize = size;
  label.SetStyle(style);
}

// Flags come through here too, as 1 for true and 0 for false, and so do page numbers.
WidgetValue Number(double number) { return {Vec4(number, 0, 0, 0)}; }
WidgetValue Pair(Vec2 pair) { return {Vec4(pair, 0, 0)}; }

}  // namespace

WidgetValue WidgetProperty::Read(Widget& widget) const {
  switch (kind) {
    case Kind::Position:
      // The shift by the anchors is taken off here and put back in Write. At position 130 with a
      // shift of 30 this reads 100, and writing 100 sets 130 again. If the shift has changed in
      // between, the written position follows the new one.
      return Pair(widget.Position() - widget.AnchorShift());
    case Kind::Offset:
      return Pair(widget.Offset());
    case Kind::Size:
      // Size treats the growth from stretching in the same way: 250 with a growth of 50 reads as
      // 200.
      return Pair(widget.Size() - widget.StretchGrowth());
    case Kind::Scale:
      return Pair(widget.Scale());
    case Kind::Rotation:
      return Number(widget.Rotation());
    case Kind::Alpha:
      return Number(widget.Alpha());
    case Kind::Tint:
      return {widget.Tint()};
    case Kind::Color:
      return {ColorOf(widget)};
    case Kind::FontSize:
      return Number(LabelOf(widget).Style().fontSize);
    case Kind::Value:
      return Number(As<ProgressBar>(widget).Value());
    case Kind::Max:
      return Number(As<ProgressBar>(widget).Max());
    case Kind::Visible:
      return Number(widget.IsVisible());
    case Kind::Selected:
      return Number(As<Button>(widget).IsSelected());
    case Kind::Enabled:
      return Number(widget.IsEnabled());
    case Kind::Playing:
      return Number(As<MovieClip>(widget).IsPlaying());
    case Kind::Text:
      return {.text = LabelOf(widget).Text()};
    case Kind::Icon:
      return {.text = WithIcon(widget, [](auto& icon) { return icon.Url(); })};
    case Kind::Page:
      return Number(ControllerOf(widget, controller).Page());
  }
  // Reached only with a value outside the enumeration. The switch has no default, so that the
  // compiler can warn of a kind without a case.
  return {};
}

void WidgetProperty::Write(Widget& widget, const WidgetValue& value) const {
  // Both are taken whatever the kind is. A text or icon carries its value in the text and leaves
  // them unused.
  const float number = value.numbers.x;
  const Vec2 pair(value.numbers);
  switch (kind) {
    case Kind::Position:
      widget.SetPosition(pair + widget.AnchorShift());
      return;
    case Kind::Offset:
      widget.SetOffset(pair);
      return;
    case Kind::Size:
      widget.SetSize(pair + widget.StretchGrowth());
      return;
    case Kind::Scale:
      widget.SetScale(pair);
      return;
    case Kind::Rotation:
      widget.SetRotation(number);
      return;
    case Kind::Alpha:
      widget.SetAlpha(number);
      return;
    case Kind::Tint:
      widget.SetTint(value.numbers);
      return;
    case Kind::Color:
      SetColor(widget, value.numbers);
      return;
    case Kind::FontSize:
      SetFontSize(LabelOf(widget), number);
      return;
    case Kind::Value:
      As<ProgressBar>(widget).SetValue(number);
      return;
    case Kind::Max:
      As<ProgressBar>(widget).SetMax(number);
      return;
    case Kind::Visible:
      // Any number but zero counts as true, here and for the other flags.
      widget.SetVisible(number != 0);
      return;
    case Kind::Selected:
      As<Button>(widget).SetSelected(number != 0);
      return;
    case Kind::Enabled:
      widget.SetEnabled(number != 0);
      return;
    case Kind::Playing:
      As<MovieClip>(widget).SetPlaying(number != 0);
      return;
    case Kind::Text:
      LabelOf(widget).SetText(value.text);
      return;
    case Kind::Icon:
      WithIcon(widget, [&](auto& icon) { icon.SetUrl(value.text); });
      return;
    case Kind::Page:
      // The cast drops a fraction, so 2.9 selects page 2.
      ControllerOf(widget, controller).SetPage(static_cast<int>(number));
      return;
  }
}

}  // namespace sweetspot
