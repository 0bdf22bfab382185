#pragma once

#include "ui/bindings/part_bindings.h"
#include "ui/shop/gear_shelf.h"

namespace sweetspot {

// The battle view's car component: the choice of a bat, the car's health and the countdown, which
// this class counts.
class CarStageView : private Disposables {
 public:
  explicit CarStageView(UI_ComBattleCar& ui);

  void Enter();
  // Smashing begins a second later, with the bat that is in hand.
  void StartSmashing();
  void Leave();
  bool IsSmashing() const { return ui_->b_c_state->Page() == kSmashing; }

 private:
  using enum UI_ComBattleCar::StatePage;

  void FollowBattle();

  Handle<UI_ComBattleCar> ui_;
  GearShelf<UI_ComBattleCar> batList_;
  Disposables thisStage_;
};

}  // namespace sweetspot
