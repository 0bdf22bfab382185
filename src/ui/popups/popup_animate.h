#pragma once

#include <functional>

#include "ui/popups/popup.h"

namespace sweetspot {

// How a popup comes onto the screen.
class IPopupAnimate {
 public:
  virtual ~IPopupAnimate() = default;

  // Plays it from the start.
  virtual void Reset(IPopup& popup, std::function<void()> onComplete = {}) = 0;
};

// Swells to its size about its centre.
class PopupAnimateScaleUpDown final : public IPopupAnimate {
 public:
  void Reset(IPopup& popup, std::function<void()> onComplete) override;
};

// Slides in from below the screen.
class PoupuAnimateDownUp final : public IPopupAnimate {
 public:
  void Reset(IPopup& popup, std::function<void()> onComplete) override;
};

}  // namespace sweetspot
