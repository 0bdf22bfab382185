#pragma once

#include <string>

#include "platform/widgets/container.h"

namespace sweetspot {

// A component that looks pressed, selected or disabled through controllers of those names, and
// makes the root's click sound.
class Button : public Container {
 public:
  struct Manner {
    // A click flips whether it is selected.
    bool toggles = false;
    bool silent = false;
    bool greyWhenDisabled = true;
    float pressScale = 0.94f;
  };

  Button();

  void SetManner(const Manner& manner) { manner_ = manner; }

  // The text of its child "title", if it has one.
  std::string Title() const;
  void SetTitle(std::string title);

  bool IsSelected() const { return selected_.Page() == 1; }
  void SetSelected(bool selected) { selected_.SetPage(selected); }
  void SetEnabled(bool enabled) override;

  // A click has flipped whether it is selected. SetSelected does not raise this.
  Event<> toggled;

 protected:
  bool IsGrey() const override { return !IsEnabled() && manner_.greyWhenDisabled; }
  void Paint(const Painter& painter) const override;
  void OnPressed(bool pressed) override { pressed_.SetPage(pressed); }
  void OnClick() override;

 private:
  Manner manner_;
  Controller& pressed_;
  Controller& selected_;
  Controller& disabled_;
};

}  // namespace sweetspot
