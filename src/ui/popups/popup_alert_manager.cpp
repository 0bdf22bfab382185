/*
 * Answers the alert messages of the bus and keeps at most one alert on the stack. Opening closes
 * the current alert, lays the blocker, fills the new alert and only then presents it; closing
 * undoes this.
 */
#include "ui/popups/popup_alert_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log.h"
#include "framework/util/list_extends.h"

namespace sweetspot {

void PopupAlertManager::Init(IPopupHelper& helper) {
  if (!TakeHelper(helper)) return;
  MsgCenter::A(TypeMsgIds::ALERT_OPEN, this, &PopupAlertManager::OnAlertOpen);
  MsgCenter::A(TypeMsgIds::ALERT_CLOS, this, &PopupAlertManager::OnAlertClose);
}

void PopupAlertManager::RemoveAll() {
  while (IsPopuping()) OnAlertClose();
}

void PopupAlertManager::OnAlertOpen(TypePanel type, IPopupAlertContent* content) {
  // Each kind has one kept instance, so equal addresses mean the same kind is already showing.
  if (IPopup& alert = Instance(type); &alert != Current()) {
    OnAlertClose();
    if (alert.Flags().isModal) Helper().AddAlert(Helper().ModalBlockerAlert());
    alert.OnPopup(content);
    Helper().AddAlert(alert);
    Present(alert);
  }
  // This runs for a dropped alert too, so content must not be null in either case.
  LogW::Info("OnAlertOpen {0}", content->Content());
}

void PopupAlertManager::OnAlertClose() {
  if (stack_.empty()) return;
  IPopup& closing = *ListExtends::Pop(stack_);
  if (closing.Flags().isModal) Helper().RemoveAlert(Helper().ModalBlockerAlert());
  closing.OnPopdown();
  Helper().RemoveAlert(closing);
}

}  // namespace sweetspot
