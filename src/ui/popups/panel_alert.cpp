/*
 * Fills one reusable dialog from the content it is given and passes clicks on to that content. The
 * content is not owned and is used again at each click, so it must outlive the time the alert is
 * shown.
 */
#include "ui/popups/panel_alert.h"

namespace sweetspot {

PanelAlert::PanelAlert() {
  ui_->b_btn_yes->clicked.Listen([this] { alertContent_->OnBtnClick(TypeAlertBtn::Yes); })
      .DisposeTo(*this);
  ui_->b_btn_no->clicked.Listen([this] { alertContent_->OnBtnClick(TypeAlertBtn::No); })
      .DisposeTo(*this);
}

void PanelAlert::OnPopup(const std::any& param) {
  alertContent_ = std::any_cast<IPopupAlertContent*>(param);
  const std::string title = alertContent_->Title();
  ui_->b_txt_content->SetText(alertContent_->Content());
  ui_->b_txt_title->SetText(title.empty() ? "标题" : title);
  Offer(*ui_->b_btn_no, TypeAlertBtn::No);
  Offer(*ui_->b_btn_yes, TypeAlertBtn::Yes);
}

void PanelAlert::Offer(Button& button, TypeAlertBtn kind) {
  // BtnMask is a set of bits, one for each kind of button.
  if ((alertContent_->BtnMask() & static_cast<int>(kind)) == 0) {
    button.RemoveFromParent();
    return;
  }
  // The parent was remembered at construction, because a button removed by an earlier alert has
  // none.
  btnsParent_->AddChild(button);
  button.SetGroup(ui_->b_grp_yesno);
}

}  // namespace sweetspot
