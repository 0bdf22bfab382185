/*
 * Answers the panel messages of the bus by moving panels on and off the stack and their layer. One
 * blocker is shared by all panels, so opening puts it in before the new panel, and closing moves
 * it beneath the next modal one. A panel below the top is either kept, with OnHide and later
 * OnShow, or closed before the new one opens.
 */
#include "ui/popups/popup_manager.h"

#include <algorithm>

#include "framework/bus/msg_center.h"
#include "framework/log.h"
#include "framework/util/list_extends.h"
#include "platform/core/type_name.h"

namespace sweetspot {

void PopupManager::Init(IPopupHelper& helper) {
  if (!TakeHelper(helper)) return;
  MsgCenter::A(TypeMsgIds::POPUP_OPEN, this, &PopupManager::OnPopupOpen);
  MsgCenter::A(TypeMsgIds::POPUP_CLOS, this, &PopupManager::OnPopupClos);
  MsgCenter::A(TypeMsgIds::POPUP_CLOS_ALL, this, &PopupManager::OnPopupClosAll);
}

void PopupManager::OnPopupOpen(TypePanel type, const std::any& param, bool keepLast) {
  IPopup& popup = Instance(type);
  AddPopup(popup, keepLast, param);
  LogW::Info("OnPanelOpen {0}", TypeName(typeid(popup)));
}

void PopupManager::AddPopup(IPopup& popup, bool keepLast, const std::any& param) {
  IPopup* last = Current();
  // Opening the panel that is already on top does nothing, and its new parameter is dropped.
  if (last == &popup) return;
  if (last && keepLast) {
    last->OnHide();
    if (last->Flags().isHideWhenOverlay) Helper().HidePopup(*last);
  } else {
    OnPopupClos();
  }

  if (popup.Flags().isModal) Helper().AddPopup(Helper().ModalBlocker());
  popup.OnPopup(param);
  // The kept instance may still be hidden from lying under another panel.
  Helper().ShowPopup(popup);
  Helper().AddPopup(popup);
  Present(popup);
}

void PopupManager::OnPopupClos() {
  if (stack_.empty()) return;
  IPopup& closing = *ListExtends::Pop(stack_);
  if (closing.Flags().isModal) Helper().RemovePopup(Helper().ModalBlocker());
  closing.OnPopdown();
  Helper().RemovePopup(closing);

  IPopup* next = Current();
  if (!next) return;
  if (next->Flags().isModal) {
    // A panel at index 0 would give -1, so the blocker then goes in at 0.
    Helper().AddChildAt(Helper().ModalBlocker(), std::max(next->GetPopIndex() - 1, 0));
  }
  if (next->Flags().isHideWhenOverlay) Helper().ShowPopup(*next);
  next->OnShow();
}

void PopupManager::OnPopupClosAll() {
  // The panels beneath get no OnShow on the way, unlike in OnPopupClos, and the shared blocker
  // goes once at the end.
  while (!stack_.empty()) {
    IPopup& closing = *ListExtends::Pop(stack_);
    closing.OnPopdown();
    Helper().RemovePopup(closing);
  }
  Helper().RemovePopup(Helper().ModalBlocker());
}

}  // namespace sweetspot
