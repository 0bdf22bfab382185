#pragma once

#include "framework/bus/msg_arg.h"
#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

// Shows the gold that is its parameter and pays it when it closes: twice over after a video.
class PanelReward : public AbsPopupPanel<UI_PanelRewardCar> {
 public:
  void OnPopup(const std::any& param) override;
  void OnPopdown() override;

 protected:
  // The messages, if any, that tell of the player's choice.
  PanelReward(MsgId doubled, MsgId taken);

 private:
  void CloseWith(MsgId choice);

  int gold_ = 0;
};

// For a smashed car.
class PanelRewardCar final : public PanelReward {
 public:
  PanelRewardCar();
};

// For a prize of the wheel.
class PanelRewardNormal final : public PanelReward {
 public:
  PanelRewardNormal() : PanelReward({}, {}) {}
};

}  // namespace sweetspot
