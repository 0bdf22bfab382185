/*
 * Gives the battle states their common access to BattleManager, the shared battle state and the
 * start of a level.
 */
#include "game/battle/states/abs_state_battle.h"

#include "game/battle/battle_manager.h"
#include "game/battle/levels.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"

namespace sweetspot {

void AbsStateBattle::SwitchState(TypeStateBattle state, const std::any& param) {
  BattleManager::Inst().SwitchState(state, param);
}

VOBattleState& AbsStateBattle::Battle() { return *BattleManager::Inst().voBattleState; }

// Reads the player's level, so a caller that advances it must do so first. Clearing isGuided lets
// the new level show its guide.
void AbsStateBattle::BeginLevel() {
  const int level = ProxyPlayer::VOPlayer().level.Value();
  const SceneSetting& row = Levels::Row(level);
  VOBattleState& battle = Battle();
  battle.restBalls.Set(row.target);
  battle.cfg = &row;
  battle.cfgCarId = Levels::CarAfter(level);
  battle.isLevelFirstBall = true;
  battle.isGuided = false;
}

}  // namespace sweetspot
