/*
 * Builds a full-screen card from a backdrop, texts, a ring around the count and a button, and adds
 * it to the UI root. The end is fixed as a frame number on construction, and Advance works out the
 * count from it instead of keeping a counter. Running out and pressing the button both go through
 * End, which tells listeners which of the two it was.
 */
#include "platform/vendors/ad_card.h"

#include "platform/core/clock.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

constexpr Vec2 kLayoutSize{640, 960};
constexpr Color kNavy{0.11f, 0.17f, 0.33f, 1};
constexpr Color kBlue{0.18f, 0.49f, 0.88f, 1};
constexpr Color kYellow{1, 0.82f, 0.25f, 1};
constexpr Color kChalk{1, 0.98f, 0.94f, 1};

// Centred across the card, with its middle at that height of the layout.
template <class T>
T& AddCentered(Container& card, float y, Vec2 size) {
  T& widget = Widget::Make<T>();
  widget.SetSize(size);
  // The position is the centre less half the size: a 220 square at height 440 is placed at 210,
  // 330.
  widget.SetPosition(Vec2(kLayoutSize.x / 2, y) - size / 2.0f);
  widget.SetAnchor(Vec2(0.5f));
  card.AddChild(widget);
  return widget;
}

}  // namespace

AdCard::AdCard() : endFrame_(Clock::Frame() + kSeconds * Clock::kStepsPerSecond) {
  SetName(kName);
  SetSize(kLayoutSize);
  Shape& backdrop = Make<Shape>();
  backdrop.SetFillColor(kNavy);
  backdrop.KeepRootSize();
  AddChild(backdrop);

  AddText("This card stands in for a video", 250, 34, kChalk);
  AddCentered<Shape>(*this, 440, Vec2(220))
      .SetForm({.ellipse = true, .outlineWidth = 12, .outlineColor = kYellow});
  count_ = AddText(std::to_string(kSeconds), 440, 120, kYellow);
  AddText("Wait for the end to earn the reward", 620, 26, kChalk);

  Shape& close = AddCentered<Shape>(*this, 780, {260, 84});
  close.SetName(kCloseButton);
  close.SetForm({.cornerRadius = 42});
  close.SetFillColor(kBlue);
  // The listener uses `this`, so its subscription is tied to the card.
  close.clicked.Listen([this] { End(false); }).DisposeTo(*this);
  AddText("Close", 780, 34, kChalk);

  KeepRootSize();
  UiRoot::Inst().AddChild(*this);
}

void AdCard::Advance() {
  const std::int64_t framesLeft = endFrame_ - Clock::Frame();
  if (framesLeft <= 0) {
    End(true);
    return;
  }
  // Rounds up, so the card never shows 0. At 60 steps a second, 180 and 121 frames left give 3,
  // 120 gives 2 and 1 gives 1.
  count_->SetText(std::to_string((framesLeft - 1) / Clock::kStepsPerSecond + 1));
}

void AdCard::End(bool watched) {
  // Disposed first, so a listener that puts up another card finds this one already disposed.
  Dispose();
  ended.Raise(watched);
}

Label& AdCard::AddText(std::string text, float y, float fontSize, Color color) {
  Label& label = AddCentered<Label>(*this, y, {600, fontSize * 1.5f});
  label.SetStyle({.fontSize = fontSize});
  label.SetTextColor(color);
  label.SetText(std::move(text));
  return label;
}

}  // namespace sweetspot
