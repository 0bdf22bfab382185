#pragma once

#include <array>

#include "platform/stream/observable_list.h"
#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

struct RoleSetting;

// The memory game: six cards of two roles are shown, turned down and shuffled, and three of one
// role win it. A card keeps its role as its data. The game ends only through one of its result
// panels.
class PanelCard final : public AbsPopupPanel<UI_PanelCards> {
 public:
  // In energy, for each card that is turned.
  static constexpr int kCardPrice = 100;

  PanelCard();

  void OnPopup(const std::any& param) override;
  void OnPopdown() override;

 private:
  void WatchMatches();
  void DealFaceUp(const RoleSetting& low, const RoleSetting& high);
  void TurnFaceDown();
  void Shuffle();
  void EnableTaps();

  std::array<Handle<UI_ComCard>, 6> cards_;
  // The roles of the turned cards, in the order of the taps.
  ObservableList<const RoleSetting*> selectCards_;
  Disposables loadDisposes_;
};

}  // namespace sweetspot
