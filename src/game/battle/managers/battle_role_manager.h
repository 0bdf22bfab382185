#pragma once

#include "framework/singleton.h"

namespace sweetspot {

// Lets the role swing, one swing at a time.
class BattleRoleManager : public SingletonRx<BattleRoleManager> {
 public:
  void Reset() override;

  // False while the clip of the last swing plays.
  bool CanSwing() const { return roleFireComplete_; }

 private:
  bool roleFireComplete_ = true;
};

}  // namespace sweetspot
