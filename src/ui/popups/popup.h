#pragma once

#include <any>

namespace sweetspot {

class Container;
class IPopupAnimate;

// How a popup behaves in its stack.
struct PopupFlags {
  // A blocker darkens what lies beneath it and takes the touches there.
  bool isModal = true;
  bool isModalClose = false;
  bool isCenter = true;
  // It is invisible while another popup is kept on top of it.
  bool isHideWhenOverlay = true;
  bool isFullScreen = true;
};

// A panel or an alert, as its stack sees it.
class IPopup {
 public:
  virtual ~IPopup() = default;

  // At every opening and closing.
  virtual void OnPopup(const std::any& param) = 0;
  virtual void OnPopdown() = 0;
  // Another popup has opened on top of it, or has closed again.
  virtual void OnHide() = 0;
  virtual void OnShow() = 0;

  virtual const PopupFlags& Flags() const = 0;
  virtual IPopupAnimate& PopupAnimate() = 0;
  virtual Container& Com() const = 0;
  virtual void Center() = 0;
  // The index of its component in its layer.
  virtual int GetPopIndex() const = 0;
};

// Places popups on their layers, for the two stacks.
class IPopupHelper {
 public:
  virtual IPopup& ModalBlocker() = 0;
  virtual IPopup& ModalBlockerAlert() = 0;

  virtual void AddChildAt(IPopup& popup, int index) = 0;
  virtual void AddPopup(IPopup& popup) = 0;
  virtual void RemovePopup(IPopup& popup) = 0;
  virtual void ShowPopup(IPopup& popup) = 0;
  virtual void HidePopup(IPopup& popup) = 0;

  virtual void AddAlert(IPopup& popup) = 0;
  virtual void RemoveAlert(IPopup& popup) = 0;
  virtual void ShowAlert(IPopup& popup) = 0;
  virtual void HideAlert(IPopup& popup) = 0;

 protected:
  ~IPopupHelper() = default;
};

}  // namespace sweetspot
