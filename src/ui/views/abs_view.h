#pragma once

#include "ui/root/view_manager.h"

namespace sweetspot {

// A view whose component is the binding TUI. Hidden, it keeps its component and its subscriptions.
template <class TUI>
class AbsView : public IView, public Disposables {
 public:
  void Show() override {
    ui_->KeepRootSize();
    ViewManager::Inst().AddFace(*ui_);
  }
  void Hide() override { ViewManager::Inst().RemFace(*ui_); }

  TUI& UI() const { return *ui_; }

 protected:
  void CreateUI() { ui_ = TUI::CreateInstance(); }

  Handle<TUI> ui_;
};

// The init state has nothing to show.
class ViewInit final : public IView {
 public:
  void Show() override {}
  void Hide() override {}
};

}  // namespace sweetspot
