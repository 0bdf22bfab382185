/*
 * Follows one finger from landing to lifting. Begin remembers the chain of widgets under it and
 * the innermost list among them; Move updates the pressed look until the finger has gone far
 * enough to drag that list; End clicks the widgets that were under the finger both times. Once a
 * drag starts, the pressed chain is emptied, so lifting clicks nothing. A wheel touch goes
 * straight to the list under it and leaves this state alone.
 */
#include "platform/widgets/touch_router.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/widgets/list.h"

namespace sweetspot {
namespace {

// In design units: how far a finger moves along a list before it drags.
constexpr float kDragThreshold = 12;

using Chain = std::vector<Handle<Widget>>;

// The widget that takes a touch and its ancestors; none when any of them is disabled.
Chain ChainAt(Widget& root, Vec2 point) {
  Chain chain;
  for (Widget* widget = root.HitTest(point); widget; widget = widget->Parent()) {
    if (!widget->IsEnabled()) return {};
    chain.emplace_back(widget);
  }
  return chain;
}

bool Contains(const Chain& chain, const Handle<Widget>& widget) {
  return std::ranges::find(chain, widget) != chain.end();
}

Handle<List> InnermostList(const Chain& chain) {
  // The chain runs outwards, so the first list met is the innermost.
  for (const Handle<Widget>& widget : chain) {
    if (const auto list = widget.As<List>()) return list;
  }
  return nullptr;
}

float Along(const List& list, Vec2 point) { return list.GlobalToLocal(point)[list.Axis()]; }

}  // namespace

void TouchRouter::Route(Widget& root, const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      Begin(root, touch.position);
      return;
    case TouchPhase::Moved:
      Move(root, touch.position);
      return;
    case TouchPhase::Ended:
      End(root, touch.position);
      return;
    case TouchPhase::Wheel:
      if (const auto list = InnermostList(ChainAt(root, touch.position))) {
        list->Pane().Wheel(touch.wheel);
      }
  }
}

void TouchRouter::Begin(Widget& root, Vec2 point) {
  // A touch that begins before the last one ended first lets go of what that one held.
  Release();
  pressed_ = ChainAt(root, point);
  list_ = InnermostList(pressed_);
  if (list_) along_ = Along(*list_, point);
  ShowPressed(pressed_);
  // One such widget makes the whole chain click on landing, and End then clicks nothing.
  clickedOnDown_ = std::ranges::any_of(pressed_, [](auto& it) { return it->ClicksOnDown(); });
  if (clickedOnDown_) Click(pressed_);
}

void TouchRouter::Move(Widget& root, Vec2 point) {
  if (!pressed_.empty()) ShowPressed(ChainAt(root, point));
  if (!list_) return;

  const float distance = Along(*list_, point) - along_;
  // A distance that is not finite must not reach along_, or all later ones would be spoilt.
  if (!std::isfinite(distance)) return;
  if (!dragging_) {
    if (std::abs(distance) < kDragThreshold) return;
    ShowPressed({});
    pressed_.clear();
    dragging_ = true;
    list_->Pane().BeginDrag();
  }
  // The first drag includes the way to the threshold: from 100, a move to 108 does nothing, and
  // one to 115 drags by 15.
  along_ += distance;
  list_->Pane().Drag(distance);
}

void TouchRouter::End(Widget& root, Vec2 point) {
  Chain clicked = clickedOnDown_ ? Chain{} : ChainAt(root, point);
  // Pressing one button and lifting on its neighbour clicks just their common ancestors. This has
  // to come before Release, which empties pressed_.
  std::erase_if(clicked, [this](const auto& widget) { return !Contains(pressed_, widget); });
  Release();
  Click(clicked);
}

void TouchRouter::Release() {
  ShowPressed({});
  pressed_.clear();
  if (std::exchange(dragging_, false) && list_) list_->Pane().EndDrag();
  list_ = nullptr;
}

void TouchRouter::ShowPressed(const Chain& underFinger) const {
  for (const Handle<Widget>& widget : pressed_) {
    if (widget) widget->OnPressed(Contains(underFinger, widget));
  }
}

void TouchRouter::Click(const Chain& chain) {
  for (const Handle<Widget>& widget : chain) {
    // Tested at each turn, as an earlier click may have disposed this widget.
    if (widget) Guarded([&] { widget->OnClick(); });
  }
}

}  // namespace sweetspot
