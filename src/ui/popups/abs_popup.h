#pragma once

#include <memory>

#include "platform/widgets/container.h"
#include "ui/popups/popup_animate.h"

namespace sweetspot {

enum class PopupEntrance { ScaleUp, SlideUp };

// A popup is made at its first opening and kept, so its constructor wires its buttons for good.
class AbsPopup : public IPopup, public Disposables {
 public:
  // These play the opening and the closing sound.
  void OnPopup(const std::any& param) override;
  void OnPopdown() override;
  void OnHide() override {}
  void OnShow() override {}

  const PopupFlags& Flags() const override { return flags_; }
  IPopupAnimate& PopupAnimate() override { return *popupAnimate_; }
  Container& Com() const override { return *display_; }
  void Center() override { display_->Center(); }
  int GetPopIndex() const override;

 protected:
  explicit AbsPopup(Container& display, const PopupFlags& flags = {},
                    PopupEntrance entrance = PopupEntrance::ScaleUp);

  bool IsOpen() const { return display_->Parent() != nullptr; }
  // Makes a click on the button call OnBtnClose.
  void SetBtnClose(Widget& button);
  // Closes the top panel.
  virtual void OnBtnClose();

 private:
  Handle<Container> display_;
  PopupFlags flags_;
  std::unique_ptr<IPopupAnimate> popupAnimate_;
};

// A panel whose component is the binding TUI.
template <class TUI>
class AbsPopupPanel : public AbsPopup {
 protected:
  explicit AbsPopupPanel(const PopupFlags& flags = {},
                         PopupEntrance entrance = PopupEntrance::ScaleUp)
      : AbsPopup(TUI::CreateInstance(), flags, entrance), ui_(static_cast<TUI&>(Com())) {}

  const Handle<TUI> ui_;
};

// Black glass over the whole screen, which takes every touch.
class ModalBlocker final : public AbsPopup {
 public:
  ModalBlocker();
};

// An empty popup for a script to fill.
class PopupLua final : public AbsPopup {
 public:
  PopupLua() : AbsPopup(Widget::Make<Container>()) {}
};

}  // namespace sweetspot
