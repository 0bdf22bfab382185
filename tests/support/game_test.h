#pragma once

#include <gmock/gmock.h>

#include "game/battle/vo_battle_state.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "platform/device/headless_device.h"
#include "platform/vendors/ad_card.h"
#include "platform/vendors/local_ads.h"
#include "playtest/player.h"
#include "settings/tables.h"
#include "support/logged_errors.h"
#include "support/message_log.h"
#include "support/paths.h"

namespace sweetspot {

inline constexpr int kNormalBall = 1;
inline constexpr int kGoldBall = 101;
inline constexpr int kEnergyBall = 102;
inline constexpr int kEvilBall = 103;

// How a rewarded video goes.
enum class Video { Earned, ClosedEarly, NotReady, Failing };

// The real game on the real package, for a new player, before its first step.
class GameTest : public testing::Test {
 protected:
  static VOPlayer& Record() { return ProxyPlayer::VOPlayer(); }
  static VOBattleState& Battle() { return Driver::Battle(); }
  static bool IsOpen(TypePanel panel) { return GlobalHelper::IsPanelOpen(panel); }

  // A row of a table to change for this run: `Tune<SceneSetting>(1).target = 2`.
  template <class Row>
  static Row& Tune(int id = 1) {
    return static_cast<Row&>(*Settings<Row>::GetInstance().Find(id));
  }

  void PlayUntil(const std::function<bool()>& holds) {
    player.PlayUntil("the goal", holds, 20'000);
  }
  void PlayUntil(TypeStateBattle state) {
    PlayUntil([state] { return Driver::IsIn(state); });
  }
  void PlayUntil(TypePanel panel) {
    PlayUntil([panel] { return IsOpen(panel); });
  }

  // Taps a rewarded-video button, and returns when the request has had its answer.
  void WatchVideo(Video video, std::string_view button = "b_btn_ads") {
    LocalAds& ads = dynamic_cast<LocalAds&>(Runtime::Get<IAdService>());
    ads.supply = video == Video::NotReady  ? LocalAds::Supply::NotReady
                 : video == Video::Failing ? LocalAds::Supply::Failing
                                           : LocalAds::Supply::Plenty;
    MessageLog answers;
    answers.Watch(TypeMsgIds::DOT_ADS_AFTER_ADS);
    game.Tap(button);
    if (video == Video::ClosedEarly) game.Tap(AdCard::kCloseButton);
    game.WaitUntil("the answer", [&] { return !answers.Take().empty(); });
  }

  LoggedErrors errors;
  TempFolder dataFolder;
  Driver game{{.dataFolder = dataFolder.Path(), .packageFolder = PackageFolder(), .seed = 1}};
  Player player{game};
  MessageLog messages;
};

}  // namespace sweetspot
