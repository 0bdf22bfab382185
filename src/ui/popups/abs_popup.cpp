/*
 * Gives popups their common behaviour: a layout chosen once from the flags, an entrance animation,
 * sounds, and a close button that asks GlobalHelper to close rather than removing the popup
 * itself.
 */
#include "ui/popups/abs_popup.h"

#include "game/audio_helper.h"
#include "game/global_helper.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

std::unique_ptr<IPopupAnimate> MakeAnimation(PopupEntrance entrance) {
  if (entrance == PopupEntrance::SlideUp) return std::make_unique<PoupuAnimateDownUp>();
  return std::make_unique<PopupAnimateScaleUpDown>();
}

}  // namespace

AbsPopup::AbsPopup(Container& display, const PopupFlags& flags, PopupEntrance entrance)
    : display_(display), flags_(flags), popupAnimate_(MakeAnimation(entrance)) {
  // Full screen wins over isCenter, and both are set by default.
  if (flags.isFullScreen) {
    display.KeepRootSize();
  } else if (flags.isCenter) {
    // Keeps it in the middle of a window that is resized.
    display.SetAnchor(Vec2(0.5f));
  }
}

void AbsPopup::OnPopup(const std::any&) { AudioHelper::PlayByCfg(AudioIndex::PANEL_OPEN); }

void AbsPopup::OnPopdown() { AudioHelper::PlayByCfg(AudioIndex::PANEL_CLOSE); }

// A closed popup has no parent to ask, hence the -1.
int AbsPopup::GetPopIndex() const { return IsOpen() ? display_->Parent()->IndexOf(*display_) : -1; }

void AbsPopup::SetBtnClose(Widget& button) {
  // The call is virtual, so the same wiring closes an alert where OnBtnClose is overridden. The
  // listener lives as long as the popup.
  button.clicked.Listen([this] { OnBtnClose(); }).DisposeTo(*this);
}

void AbsPopup::OnBtnClose() { GlobalHelper::CloslastPanel(); }

ModalBlocker::ModalBlocker() : AbsPopup(Widget::Make<Container>()) {
  Com().SetName("ModalBlocker");
  auto& glass = Widget::Make<Shape>();
  glass.SetFillColor({0, 0, 0, 1});
  glass.SetAlpha(0.6f);
  glass.KeepRootSize();
  Com().AddChild(glass);
}

}  // namespace sweetspot
