/*
 * Mirrors a button's state in three controllers, so that its looks can follow their pages, and
 * adds the shrinking, sound and toggling of a click.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/label.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {

// Page 0 is "no" and page 1 is "yes", so a bool serves as the page number.
Button::Button()
    : pressed_(AddController("pressed", {"no", "yes"})),
      selected_(AddController("selected", {"no", "yes"})),
      disabled_(AddController("disabled", {"no", "yes"})) {
  SetOpaque(true);
}

std::string Button::Title() const {
  const auto title = FindChild<Label>("title");
  return title ? title->Text() : "";
}

void Button::SetTitle(std::string title) {
  if (const auto label = FindChild<Label>("title")) label->SetText(std::move(title));
}

void Button::SetEnabled(bool enabled) {
  Container::SetEnabled(enabled);
  disabled_.SetPage(!enabled);
}

// Only the picture shrinks, so the finger cannot slip off a button by pressing it.
void Button::Paint(const Painter& painter) const {
  // At 0.94, a button 100 units wide is painted 94 wide, 3 units in from either side.
  const Vec2 scale(pressed_.Page() == 1 ? manner_.pressScale : 1);
  Container::Paint(painter.Within(Placement::Turned(0, scale).About(Size() / 2.0f)));
}

void Button::OnClick() {
  if (!manner_.silent) UiRoot::Inst().PlayClickSound();
  if (manner_.toggles) {
    // Flipped first, so that listeners to toggled find the new state.
    SetSelected(!IsSelected());
    toggled.Raise();
  }
  Container::OnClick();
}

}  // namespace sweetspot
