/*
 * Shows loading progress from the bus while the view is on screen: Show adds two listeners and
 * Hide removes the same two. InitViewLoading has to make the component before the first Show.
 */
#include "ui/views/view_loading.h"

#include "framework/bus/msg_center.h"

namespace sweetspot {

void ViewLoading::Show() {
  AbsView::Show();
  MsgCenter::A(TypeMsgIds::LOADING_UI_UPDATE, this, &ViewLoading::OnLoadingUpdate);
  MsgCenter::A(TypeMsgIds::LOADING_UI_UPDATE_TXT, this, &ViewLoading::OnLoadingUpdateTxt);
}

void ViewLoading::Hide() {
  AbsView::Hide();
  MsgCenter::R(TypeMsgIds::LOADING_UI_UPDATE, this, &ViewLoading::OnLoadingUpdate);
  MsgCenter::R(TypeMsgIds::LOADING_UI_UPDATE_TXT, this, &ViewLoading::OnLoadingUpdateTxt);
}

void ViewLoading::OnLoadingUpdate(const VOLoadingUpdateInfo& info) {
  ui_->b_pgs_load->SetValue(info.percent);
  ui_->b_txt_load->SetText(info.content);
}

}  // namespace sweetspot
