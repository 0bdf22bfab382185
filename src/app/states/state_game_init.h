#pragma once

#include "app/states/abs_state_game.h"
#include "ui/views/abs_view.h"

namespace sweetspot {

// Makes the services and managers, reports the start, and goes straight on to loading.
class StateGameInit final : public AbsStateGame<ViewInit> {
 public:
  void Enter(const std::any& param) override;

 private:
  void InitOnlyOnce() override;
};

}  // namespace sweetspot
