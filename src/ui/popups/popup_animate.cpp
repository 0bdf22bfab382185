/*
 * Plays the two entrances, each from a start state it sets itself, so a kept popup can be shown
 * again and again.
 */
#include "ui/popups/popup_animate.h"

#include "platform/widgets/ui_root.h"

namespace sweetspot {

void PopupAnimateScaleUpDown::Reset(IPopup& popup, std::function<void()> onComplete) {
  Container& display = popup.Com();
  display.SetScale(Vec2(0.7f));
  // Scaling needs the pivot in the middle; the end of the tween puts it back to the corner.
  display.SetPivot(Vec2(0.5f));
  display.TweenScale(Vec2(1), 0.2, Ease::BackOut, [&display, onComplete = std::move(onComplete)] {
    display.SetPivot(Vec2(0));
    if (onComplete) onComplete();
  });
}

void PoupuAnimateDownUp::Reset(IPopup& popup, std::function<void()> onComplete) {
  Container& display = popup.Com();
  // This overrides the centring that PopupStack::Present has just done.
  display.SetPosition({0, UiRoot::Inst().Size().y});
  display.TweenPosition({0, 0}, 0.7, Ease::BackOut, std::move(onComplete));
}

}  // namespace sweetspot
