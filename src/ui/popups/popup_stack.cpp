/*
 * Creates popups on demand and orders the open ones for both managers. The instances are owned by
 * kinds_ and stay there, so the bare pointers in stack_ remain valid after a popup closes.
 */
#include "ui/popups/popup_stack.h"

#include <stdexcept>

#include "framework/log.h"
#include "platform/widgets/container.h"
#include "ui/popups/popup_animate.h"

namespace sweetspot {

bool PopupStack::IsPopupOpen(TypePanel type) const {
  const auto kind = kinds_.find(type);
  // Having a parent is what counts, so a panel hidden under another is open too.
  return kind != kinds_.end() && kind->second.instance && kind->second.instance->Com().Parent();
}

bool PopupStack::TakeHelper(IPopupHelper& helper) {
  // The first helper stays. The managers return on false, which keeps them from registering their
  // handlers twice.
  if (popupHelper_) {
    LogW::Error("PopupManager already Inited!");
    return false;
  }
  popupHelper_ = &helper;
  return true;
}

IPopupHelper& PopupStack::Helper() const {
  if (!popupHelper_) throw std::logic_error("PopupManager not inited!");
  return *popupHelper_;
}

IPopup& PopupStack::Instance(TypePanel type) {
  Kind& kind = kinds_.at(type);
  if (!kind.instance) kind.instance = kind.make();
  return *kind.instance;
}

void PopupStack::Present(IPopup& popup) {
  // A popup reopened from deeper in the stack moves up instead of standing there twice.
  std::erase(stack_, &popup);
  stack_.push_back(&popup);
  if (popup.Flags().isCenter) popup.Center();
  popup.PopupAnimate().Reset(popup);
}

}  // namespace sweetspot
