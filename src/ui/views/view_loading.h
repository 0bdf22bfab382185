#pragma once

#include <string>

#include "ui/bindings/view_bindings.h"
#include "ui/views/abs_view.h"

namespace sweetspot {

// The payload of LOADING_UI_UPDATE.
struct VOLoadingUpdateInfo {
  std::string content;
  // From 0 to 100.
  int percent = 0;
};

class ViewLoading final : public AbsView<UI_ViewLoading> {
 public:
  // The view exists before its package does, so its component is made apart.
  void InitViewLoading() { CreateUI(); }

  void Show() override;
  void Hide() override;

 private:
  void OnLoadingUpdate(const VOLoadingUpdateInfo& info);
  void OnLoadingUpdateTxt() { ui_->b_txt_status->SetVisible(true); }
};

}  // namespace sweetspot
