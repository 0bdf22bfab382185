#pragma once

#include "framework/singleton.h"
#include "ui/popups/popup_stack.h"

namespace sweetspot {

// The stack of panels. They open and close through the bus; see GlobalHelper::OpenPanel.
class PopupManager : public Singleton<PopupManager>, public PopupStack {
 public:
  void Init(IPopupHelper& helper);

 private:
  void OnPopupOpen(TypePanel type, const std::any& param, bool keepLast);
  void OnPopupClos();
  void OnPopupClosAll();
  void AddPopup(IPopup& popup, bool keepLast, const std::any& param);
};

}  // namespace sweetspot
