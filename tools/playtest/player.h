#pragma once

#include "playtest/batter.h"

namespace sweetspot {

// Finds its way from any screen of the game back to batting, by touches alone.
class Player {
 public:
  explicit Player(Driver& driver, std::uint64_t seed = 0) : batter(driver, seed), driver_(driver) {}

  // Does the next sensible thing, which takes at least one step.
  void Act();
  void PlayUntil(std::string_view what, const std::function<bool()>& holds, int limit);

  // From the lobby and back to it: the wheel, the shops, the cards if they are open, the rank list.
  void RunErrands();

  Batter batter;
  // Without this it declines to go on when its lives have run out, and goes to the lobby.
  bool continues = true;

 private:
  bool TapIfReachable(std::string_view name);
  bool AnswerPanel();
  void PlayCarStage();
  void BrowseToBestAffordable(std::string_view nextButton, std::string_view buyButton);
  void SpinWheel();
  void VisitShops();

  Driver& driver_;
};

}  // namespace sweetspot
