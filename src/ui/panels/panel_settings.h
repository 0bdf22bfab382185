#pragma once

#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

// The switches for sound and vibration.
class PanelSettings final : public AbsPopupPanel<UI_PanelSetting> {
 public:
  PanelSettings();
};

}  // namespace sweetspot
