/*
 * Drives one run of the game from the loading screen to the battle tutorial and saves numbered
 * PNGs on the way. Shots calls the chapters in a fixed order, and each takes over the game and the
 * player's settings as the one before left them. Within a chapter, player_ plays until a condition
 * holds, driver_ taps or steps, and Shoot saves the picture. One counter runs through all
 * chapters, so a new picture shifts the numbers after it.
 */
#include <fmt/core.h>

#include "game/battle/managers/battle_guid_manager.h"
#include "game/battle/vo_battle_state.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/widgets/container.h"
#include "playtest/player.h"
#include "playtest/referee.h"
#include "playtest/runs.h"
#include "settings/tables.h"

namespace sweetspot::Runs {
namespace {

// Plays the game and takes numbered pictures on the way.
class Photographer {
 public:
  Photographer(const Options& options, std::string folder)
      : driver_(options), folder_(std::move(folder)) {
    player_.batter.hitsEvilBalls = true;
  }

  void FirstLevel() {
    Shoot("loading", 40);
    driver_.WaitForLobby();
    Shoot("lobby_new_player", 90);
    PlayUntil(TypeStateBattle::Ready);
    Shoot("ready", 30);
    PlayUntilGuide();
    Shoot("guide_normal_ball", 30);
    player_.Act();
    Shoot("hit", 12);
    // A stop 20 frames ahead gives the picture; the next stop, at 0, is the moment to act.
    PlayUntil([] { return Batter::FramesToSweetSpot() == 20; });
    Shoot("pitch");
    PlayUntil([] { return Batter::FramesToSweetSpot() == 0; });
    player_.Act();
    Shoot("critical_hit", 32);
    PlayUntil(TypeStateBattle::Win);
    Shoot("level_won", 50);
  }

  void Guides() {
    PlayUntilGuide();
    Shoot("guide_gold_ball", 30);
    player_.Act();
    Shoot("coin_flight", 50);
    PlayUntilGuide();
    Shoot("guide_evil_ball", 30);
    PlayUntil([] { return ProxyPlayer::VOPlayer().level.Value() == 4; });
    // Stays off beyond this method: Defeat relies on it to lose lives, and turns it on again at
    // its end.
    player_.batter.swings = false;
    PlayUntilGuide();
    Shoot("guide_miss", 30);
  }

  void Defeat() {
    // Follows the order in which lives are lost; starting with 1 would leave the wait for 2 behind
    // the game.
    for (const int lives : {2, 1}) {
      PlayUntil([=] {
        return Driver::Battle().life.Value() == lives && Batter::FramesToSweetSpot() == 6;
      });
      Shoot(fmt::format("lives_{0}", lives));
    }
    PlayUntil(TypePanel::PanelContinue);
    Shoot("continue", 60);
    driver_.Tap("b_btn_ads");
    Shoot("video", 70);
    PlayUntil(TypeStateBattle::Fight);
    // The first loss was continued with the button above; refusing from here on lets the next one
    // end the battle.
    player_.continues = false;
    PlayUntil(TypeStateBattle::Over);
    Shoot("defeat", 100);
    PlayUntil(TypePanel::PanelBattleLose);
    Shoot("lose", 60);
    player_.batter.swings = player_.continues = true;
  }

  void CarStage() {
    PlayUntil(TypeStateBattle::Car);
    Shoot("car_tutorial", 40);
    driver_.Tap("b_btn_ok_t1");
    Shoot("car_intro", 30);
    Shoot("car_choice", 120);
    driver_.Tap("b_btn_start");
    PlayUntil([] { return Driver::Battle().carHpNow.Value() < Driver::Battle().carHpMax / 3; });
    player_.batter.Swing();
    Shoot("car_smash", 5);
    driver_.WaitFor(TypePanel::PanelFailedCar);
    Shoot("car_failed", 70);
    driver_.Tap("b_btn_ads");
    driver_.Step(200);
    PlayUntil([] { return Driver::Battle().carHpNow.Value() == 0; });
    Shoot("car_explosion", 42);
    driver_.WaitFor(TypePanel::PanelRewardCar);
    Shoot("car_reward", 30);
  }

  void Tutorials() {
    const Handle<Controller> page =
        Driver::Find("b_com_touch")->Parent()->FindController(" b_c_tutor");
    // Runs from page 3 to PageCount() - 1: a count of 6 gives routes 3, 4 and 5.
    for (int route = 3; route < page->PageCount(); ++route) {
      PlayUntil([&] { return page->Page() == route; });
      Shoot(fmt::format("route_tutorial_{0}", route), 50);
      PlayUntil([] { return Batter::FramesToSweetSpot() == 18; });
      Shoot(fmt::format("route_{0}", route));
    }
    ProxyPlayer::VOPlayer().isBattleTutor.Set(false);
    ProxyPlayer::VOPlayer().gold.Set(2500);
    driver_.Restart();
    driver_.WaitForLobby();
    Shoot("lobby", 90);
  }

  void Shops() {
    driver_.Tap("b_btn_skin");
    Shoot("shop_roles", 60);
    driver_.Tap("b_btn_left_role");
    Shoot("shop_role_for_sale", 45);
    for (const char* gear : {"bat", "ball"}) {
      driver_.Tap(fmt::format("b_btn_{0}", gear));
      driver_.Tap("b_btn_left_club");
      Shoot(fmt::format("shop_{0}s", gear), 45);
      driver_.Tap("b_btn_close");
    }
    GlobalHelper::OpenPanel(TypePanel::PanelAwatar);
    Shoot("shop_all_in_one", 60);
    driver_.Tap("b_btn_no");
  }

  void LobbyGames() {
    for (const char* panel : {"rank", "setting"}) {
      driver_.Tap(fmt::format("b_btn_{0}", panel));
      Shoot(panel, 30);
      driver_.Tap("b_btn_close");
    }
    driver_.Tap("b_btn_lottary");
    Shoot("wheel", 30);
    driver_.Tap("b_btn_ads");
    // This is the button just tapped; its being reachable again is taken as the sign of the prize.
    driver_.WaitUntil("the prize",
                      [] { return static_cast<bool>(Driver::Reachable("b_btn_ads")); });
    Shoot("wheel_prize", 20);
    PlayUntil([] { return !GlobalHelper::IsPanelOpen(TypePanel::PanelLottery); });

    driver_.Step(90);
    PlayCards("cards_won", {true, true, true});
    driver_.Tap("b_btn_close");
    // The middle card breaks the match; after the ads button, one more unlike card is turned.
    PlayCards("cards_failed", {true, false, true});
    driver_.Tap("b_btn_ads");
    TurnCard(false);
    Shoot("cards_stopped", 80);
    driver_.Tap("b_btn_skip");

    GlobalHelper::AlertYesNo("标题", "Do you want to play ball?", {});
    Shoot("alert", 30);
    driver_.Tap("b_btn_yes");
    PlayUntil(TypeStateBattle::Tutor);
    Shoot("battle_tutorial", 40);
  }

 private:
  void Shoot(std::string_view name, int afterSteps = 0) {
    // Steps come first, so afterSteps is the delay before the picture. The count goes up before
    // use: the first file is 01_loading.png, and a run of the first level alone ends with
    // 08_level_won.png.
    driver_.Step(afterSteps);
    const std::string file = fmt::format("{0}/{1:02}_{2}.png", folder_, ++count_, name);
    driver_.SaveScreenshot(file);
    fmt::print("{0}\n", file);
  }

  void PlayUntil(const std::function<bool()>& holds) {
    // The label names the picture being waited for, one past the last saved. The limit is 30
    // minutes of game steps.
    player_.PlayUntil(fmt::format("picture {0}", count_ + 1), holds,
                      30 * 60 * Clock::kStepsPerSecond);
  }
  void PlayUntil(TypeStateBattle state) {
    PlayUntil([state] { return Driver::IsIn(state); });
  }
  void PlayUntil(TypePanel panel) {
    PlayUntil([panel] { return GlobalHelper::IsPanelOpen(panel); });
  }
  void PlayUntilGuide() {
    PlayUntil([] { return BattleGuidManager::Inst().IsShowing(); });
  }

  void PlayCards(std::string_view outcome, std::initializer_list<bool> likeTheFirst) {
    // Filled before each round, so the second doesn't depend on the energy the first left.
    ProxyPlayer::VOPlayer().energy.Set(VOPlayer::kMaxEnergy);
    driver_.Tap("b_btn_card");
    Shoot("cards_dealt", 60);
    driver_.Step(6 * Clock::kStepsPerSecond);
    for (const bool alike : likeTheFirst) TurnCard(alike);
    Shoot("cards_turned", 30);
    Shoot(outcome, 60);
  }

  // It peeks, and turns a card whose role is, or is not, that of the first card.
  void TurnCard(bool likeTheFirst) {
    const auto roleOf = [](const std::string& card) {
      // Pointers are compared, so cards match when they share one settings entry; data of another
      // type makes any_cast throw.
      return std::any_cast<const RoleSetting*>(Driver::Find(card)->data);
    };
    // Untouchable cards are passed over, and card 0 matches itself. With roles A, B, B, A, C, A,
    // and turned cards no longer touchable, the calls true, false, true tap cards 0, 1 and 3. When
    // no card fits, nothing is tapped.
    for (int i = 0; i < 6; ++i) {
      const std::string card = fmt::format("b_com_card{0}", i);
      if (Driver::Find(card)->IsTouchable() &&
          (roleOf(card) == roleOf("b_com_card0")) == likeTheFirst) {
        driver_.Tap(card);
        return;
      }
    }
  }

  // Declared before referee_ and player_, which are built from it and destroyed before it.
  Driver driver_;
  Referee referee_{driver_};
  Player player_{driver_};
  std::string folder_;
  int count_ = 0;
};

}  // namespace

void Shots(const Options& options, const std::string& folder, bool firstLevelOnly) {
  Photographer photographer(options, folder);
  photographer.FirstLevel();
  if (firstLevelOnly) return;
  photographer.Guides();
  photographer.Defeat();
  photographer.CarStage();
  photographer.Tutorials();
  photographer.Shops();
  photographer.LobbyGames();
}

}  // namespace sweetspot::Runs
