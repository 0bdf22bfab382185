#pragma once

#include <optional>

#include "ui/bindings/view_bindings.h"
#include "ui/views/abs_view.h"
#include "ui/views/car_stage_view.h"

namespace sweetspot {

// The display over a battle, and the one place where touches enter it. It talks to the battle only
// over the bus, and listens from its construction on.
class ViewBattle final : public AbsView<UI_ViewBattle> {
 public:
  ViewBattle();

 private:
  using enum UI_ViewBattle::StatePage;

  void BindPlayer();
  void InitTaps();
  void InitPages();
  void InitEffects();
  void InitCarStage();
  Stream<> ShowRouteTutorial(int page);
  void AddEvilSplash();

  std::optional<CarStageView> carStage_;
  Handle<UI_ComEffectSplash> lastSplash_;
};

}  // namespace sweetspot
