#pragma once

#include <vector>

#include "platform/scene/routine.h"
#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

// The prize wheel. Each earned video spins it once. It opens and closes without a sound.
class PanelLottery final : public AbsPopupPanel<UI_PanelLottory> {
 public:
  static constexpr int MAX_ITEMS = 12;

  PanelLottery();

  void OnPopup(const std::any& param) override;
  void OnPopdown() override;

  // A slot from 1 to MAX_ITEMS, drawn by weight.
  int GetRandIndex() const;

 private:
  void AddSlot(int index);
  Routine AnswerVideo(bool earned);
  Routine SpinTo(int index);
  void CheckHint();
  Widget& Wheel() const { return *ui_->b_com_spinner->b_com_weller; }

  int totalWeight_ = 0;
  std::vector<Handle<UI_ComSpinnerContent>> items_;
  // The slot under the pointer.
  Handle<UI_ComSpinnerContent> lastItem_;
};

}  // namespace sweetspot
