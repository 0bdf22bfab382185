#pragma once

#include "game/global_helper.h"

namespace sweetspot {

// The user interface as the game below sees it. Making it registers every panel with its stack.
class UserInterface final : public IUserInterface {
 public:
  UserInterface();

  void Hint(std::string_view text) override;
  bool IsPanelOpen(TypePanel type) const override;
  std::string GetItemUrl(std::string_view name) const override;
};

}  // namespace sweetspot
