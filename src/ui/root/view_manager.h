#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/singleton.h"
#include "ui/popups/abs_popup.h"
#include "ui/root/game_view.h"

namespace sweetspot {

// The full-screen interface of a game state.
class IView {
 public:
  virtual ~IView() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Owns the layers, the two blockers and the views.
class ViewManager final : public Singleton<ViewManager>, public IPopupHelper {
 public:
  void OnCreate();

  // Takes the place of an earlier view of the same class in the table. No view is destroyed, so
  // whoever holds the earlier one may go on using it.
  template <class T>
  T& CreateView() {
    auto view = std::make_unique<T>();
    T& created = *view;
    std::unique_ptr<IView>& entry = viewInstances_[typeid(T)];
    if (entry) replacedViews_.push_back(std::move(entry));
    entry = std::move(view);
    return created;
  }

  // Throws for a class that was never created.
  template <class T>
  T& GetView() const {
    return static_cast<T&>(*viewInstances_.at(typeid(T)));
  }

  void AddBg(Widget& widget) { gameView_.AddBg(widget); }
  void RemBg(Widget& widget) { gameView_.RemBg(widget); }
  void AddFace(Widget& widget) { gameView_.AddFace(widget); }
  void RemFace(Widget& widget) { gameView_.RemFace(widget); }
  void AddConnectingTip(Widget& widget) { gameView_.AddConnectingTip(widget); }
  void RemConnectingTip(Widget& widget) { gameView_.RemConnectingTip(widget); }
  IHoldTipContainer& HoldTipContainer() { return gameView_; }

  IPopup& ModalBlocker() override { return modalBlocker_; }
  IPopup& ModalBlockerAlert() override { return modalBlockerAlert_; }
  void AddChildAt(IPopup& popup, int index) override { gameView_.AddPanel(popup.Com(), index); }
  void AddPopup(IPopup& popup) override { gameView_.AddPanel(popup.Com()); }
  void RemovePopup(IPopup& popup) override { gameView_.RemPanel(popup.Com()); }
  void ShowPopup(IPopup& popup) override { popup.Com().SetVisible(true); }
  void HidePopup(IPopup& popup) override { popup.Com().SetVisible(false); }
  void AddAlert(IPopup& popup) override { gameView_.AddAlert(popup.Com()); }
  void RemoveAlert(IPopup& popup) override { gameView_.RemAlert(popup.Com()); }
  void ShowAlert(IPopup& popup) override { ShowPopup(popup); }
  void HideAlert(IPopup& popup) override { HidePopup(popup); }

 private:
  GameView gameView_;
  sweetspot::ModalBlocker modalBlocker_;
  sweetspot::ModalBlocker modalBlockerAlert_;
  std::map<std::type_index, std::unique_ptr<IView>> viewInstances_;
  std::vector<std::unique_ptr<IView>> replacedViews_;
};

}  // namespace sweetspot
