/*
 * Chooses the next touch from what the screen shows. Act goes through the cases from the most to
 * the least pressing: loading or an advertisement, an open panel, the lobby, the tutorial, and at
 * last the battle. PlayUntil repeats it until a condition holds, and the errands mix fixed taps
 * with PlayUntil to close whatever opens.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/core/text.h"
#include "platform/vendors/ad_card.h"
#include "ui/popups/popup_manager.h"

namespace sweetspot {
namespace {

// Long enough for a carousel to come to rest.
constexpr int kScrollFrames = 45;

struct WayOut {
  TypePanel panel;
  const char* button;
};

// Panels that open over others come first.
constexpr WayOut kWaysOut[] = {
    {TypePanel::PanelRewardNormal, "b_btn_get"},    {TypePanel::PanelRewardCar, "b_btn_get"},
    {TypePanel::PanelUnlock, "b_btn_equipt"},       {TypePanel::PanelCardFail, "b_btn_skip"},
    {TypePanel::PanelCardStop, "b_btn_skip"},       {TypePanel::PanelAwatarBigBat, "b_btn_close"},
    {TypePanel::PanelAwatarBigBall, "b_btn_close"}, {TypePanel::PanelAwatarBig, "b_btn_no"},
    {TypePanel::PanelFailedCar, "b_btn_skip"},      {TypePanel::PanelLottery, "b_btn_close"},
    {TypePanel::PanelRank, "b_btn_close"},          {TypePanel::PanelSettings, "b_btn_close"},
};

bool NoPanelIsOpen() { return !PopupManager::Inst().IsPopuping(); }

}  // namespace

void Player::Act() {
  const bool isLoaded = Driver::InLobby() || Driver::InBattle();
  // Comes first because the lookups further down expect a loaded scene. An advertisement is waited
  // out.
  if (!isLoaded || Driver::Find(AdCard::kName)) {
    driver_.Step();
    return;
  }
  if (!NoPanelIsOpen()) {
    // A panel may be open before its button can be reached. Taking a step keeps the game moving,
    // and with it the frame count that ends PlayUntil.
    if (!AnswerPanel()) driver_.Step();
    return;
  }
  if (Driver::InLobby()) {
    batter.Swing();
    return;
  }

  if (const Handle<Container> view = Driver::Find("b_com_touch")->Parent();
      view->FindController(" b_c_tutor")->Page() != 0) {
    // Pages 1 and 2 have each other's button.
    const int page = view->FindController(" b_c_tutor")->Page();
    // Page 1 taps b_btn_ok_t2, page 2 taps b_btn_ok_t1, and page 3 taps b_btn_ok_t3.
    if (!TapIfReachable(fmt::format("b_btn_ok_t{0}", page <= 2 ? 3 - page : page))) driver_.Step();
    return;
  }
  Driver::IsIn(TypeStateBattle::Car) ? PlayCarStage() : batter.Play();
}

void Player::PlayUntil(std::string_view what, const std::function<bool()>& holds, int limit) {
  // Tested between actions, the condition before the limit, so reaching it on the last frame still
  // counts. One action can take many steps and may run past the end.
  for (const std::int64_t end = Clock::Frame() + limit; !holds(); Act()) {
    if (Clock::Frame() >= end) {
      throw std::runtime_error(fmt::format("Played {0} steps without reaching {1}", limit, what));
    }
  }
}

void Player::RunErrands() {
  SpinWheel();
  VisitShops();
  for (const char* button : {"b_btn_card", "b_btn_rank"}) {
    // What the lobby does not show at this stage is passed over, where Tap would wait for it and
    // throw.
    if (!Driver::Find(button)) continue;
    driver_.Tap(button);
    PlayUntil("the lobby", NoPanelIsOpen, Driver::kPatience);
  }
}

bool Player::TapIfReachable(std::string_view name) {
  // Unlike Driver::Tap it neither waits nor asks for stillness. On false no step was taken, and
  // the caller has to take one.
  const Handle<Widget> widget = Driver::Reachable(name);
  if (widget) driver_.TapAt(widget->GlobalBounds().Center());
  return static_cast<bool>(widget);
}

bool Player::AnswerPanel() {
  using GlobalHelper::IsPanelOpen;
  for (const auto& [panel, button] : kWaysOut) {
    // Several panels can be open at once; one whose button is out of reach does not stop the
    // search.
    if (IsPanelOpen(panel) && TapIfReachable(button)) return true;
  }
  if (IsPanelOpen(TypePanel::PanelContinue))
    return TapIfReachable(continues ? "b_btn_ads" : "b_btn_no");
  if (IsPanelOpen(TypePanel::PanelBattleLose)) {
    return TapIfReachable(continues ? "b_btn_tryagain" : "b_btn_main");
  }
  // The card game: the first card that is still face down.
  for (int card = 0; card < 6; ++card) {
    if (TapIfReachable(fmt::format("b_com_card{0}", card))) return true;
  }
  return false;
}

void Player::PlayCarStage() {
  // Either button within reach means that the bat is still being chosen; afterwards the stage is
  // only tapped.
  if (Driver::Reachable("b_btn_start") || Driver::Reachable("b_btn_bat")) {
    BrowseToBestAffordable("b_btn_left_club", "b_btn_bat");
    driver_.Tap("b_btn_start");
    return;
  }
  // Five taps a second at the top of the screen, clear of the buttons that may come.
  const Handle<Widget> area = Driver::Find("b_com_touch");
  // The point is in the area's own coordinates: 640 by 960 gives (320, 384), which is then turned
  // into screen coordinates.
  driver_.TapAt(area->LocalToGlobal(area->Size() * Vec2(0.5f, 0.4f)));
  driver_.Step(12);
}

// Goes on through the carousel while it owns the next skin or can pay for it, and ends on the last
// one that it owns.
void Player::BrowseToBestAffordable(std::string_view nextButton, std::string_view buyButton) {
  const auto press = [this](std::string_view button) {
    driver_.Tap(button);
    driver_.Step(kScrollFrames);
  };
  const auto isForSale = [&] {
    // A text that is no number is not a price, so such a skin is not for sale.
    return Driver::Reachable(buyButton) && ParseInt(Driver::TextOf(buyButton));
  };
  driver_.Step(kScrollFrames);
  for (;;) {
    // With 500 gold and skins at 300 and 400, it buys the first, moves on, and finds the second
    // too dear for the 200 left.
    if (isForSale() &&
        *ParseInt(Driver::TextOf(buyButton)) <= ProxyPlayer::VOPlayer().gold.Value()) {
      press(buyButton);
    }
    // Still for sale at this point means too dear. The loop after this one then walks back to an
    // owned skin, with b_btn_left_club turned into b_btn_righ_club.
    if (isForSale() || !Driver::Reachable(nextButton)) break;
    press(nextButton);
  }
  while (isForSale()) press(ReplaceAll(nextButton, "left", "righ"));
}

void Player::SpinWheel() {
  driver_.Tap("b_btn_lottary");
  driver_.Tap("b_btn_ads");
  // The button that started the wheel is awaited again: its return within reach is taken as the
  // sign of the prize.
  driver_.WaitUntil("the wheel's prize",
                    [] { return static_cast<bool>(Driver::Reachable("b_btn_ads")); });
  PlayUntil("the lobby", NoPanelIsOpen, Driver::kPatience);
}

void Player::VisitShops() {
  driver_.Tap("b_btn_skin");
  for (const char* shop : {"b_btn_bat", "b_btn_ball"}) {
    driver_.Tap(shop);
    // Bats and balls are browsed under the same button names; the roles below have their own.
    BrowseToBestAffordable("b_btn_left_club", "b_btn_bat");
    driver_.Tap("b_btn_start");
  }
  BrowseToBestAffordable("b_btn_left_role", "b_btn_role");
  driver_.Tap("b_btn_yes");
}

}  // namespace sweetspot
