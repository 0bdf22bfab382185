#pragma once

#include "game/global_helper.h"
#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

template <class TUI>
class AbsPopupAlert : public AbsPopupPanel<TUI> {
 protected:
  void OnBtnClose() override { GlobalHelper::CloseAlert(); }
};

// Shows the IPopupAlertContent that its parameter points to. It opens without a sound.
class PanelAlert final : public AbsPopupAlert<UI_PanelAlert> {
 public:
  PanelAlert();

  void OnPopup(const std::any& param) override;

 private:
  void Offer(Button& button, TypeAlertBtn kind);

  Handle<Container> btnsParent_ = ui_->b_btn_yes->Parent();
  IPopupAlertContent* alertContent_ = nullptr;
};

}  // namespace sweetspot
