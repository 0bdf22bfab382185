#pragma once

#include <gtest/gtest.h>

#include "game/battle/vo_battle_state.h"
#include "game/player/proxy_player.h"
#include "playtest/player.h"
#include "settings/tables.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace sweetspot {

// The real game on the real package, for a new player, before its first step.
class GameTest : public testing::Test {
 protected:
  static VOPlayer& Record() { return ProxyPlayer::VOPlayer(); }

  // A row of a table to change for this run: `Tune<SceneSetting>(1).target = 2`.
  template <class Row>
  static Row& Tune(int id = 1) {
    return static_cast<Row&>(*Settings<Row>::GetInstance().Find(id));
  }

  LoggedErrors errors;
  TempFolder dataFolder;
  Driver game{{.dataFolder = dataFolder.Path(), .packageFolder = PackageFolder(), .seed = 1}};
  Player player{game};
};

}  // namespace sweetspot
