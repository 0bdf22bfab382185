#pragma once

#include "framework/singleton.h"
#include "game/alert_common.h"
#include "ui/popups/popup_stack.h"

namespace sweetspot {

// The stack of alerts, above the panels. A new alert always closes the one before, unless it is of
// the same kind: then the new one is dropped.
class PopupAlertManager : public Singleton<PopupAlertManager>, public PopupStack {
 public:
  void Init(IPopupHelper& helper);
  void RemoveAll();

 private:
  void OnAlertOpen(TypePanel type, IPopupAlertContent* content);
  void OnAlertClose();
};

}  // namespace sweetspot
