/*
 * Builds the battle's states once and then starts and ends battles with them. Reset makes a fresh
 * battle record, resets the six managers and enters the first state; Clear clears the states and
 * the managers. These work over the message bus, so the order in which they subscribe decides who
 * hears a message first.
 */
#include "game/battle/battle_manager.h"

#include "game/battle/managers/battle_ball_manager.h"
#include "game/battle/managers/battle_effect_manager.h"
#include "game/battle/managers/battle_guid_manager.h"
#include "game/battle/managers/battle_hit_center_manager.h"
#include "game/battle/managers/battle_hit_other_ball_manager.h"
#include "game/battle/managers/battle_role_manager.h"
#include "game/battle/states/level_end_states.h"
#include "game/battle/states/level_start_states.h"
#include "game/battle/states/state_battle_car.h"
#include "game/battle/states/state_battle_fight.h"

namespace sweetspot {

void BattleManager::OnCreate() {
  states_[TypeStateBattle::Tutor] = std::make_unique<StateBattleTutor>();
  states_[TypeStateBattle::Ready] = std::make_unique<StateBattleReady>();
  states_[TypeStateBattle::Fight] = std::make_unique<StateBattleFight>();
  states_[TypeStateBattle::Cheer] = std::make_unique<StateBattleCheer>();
  states_[TypeStateBattle::Continue] = std::make_unique<StateBattleContinue>();
  states_[TypeStateBattle::Win] = std::make_unique<StateBattleWin>();
  states_[TypeStateBattle::Over] = std::make_unique<StateBattleOver>();
  states_[TypeStateBattle::Car] = std::make_unique<StateBattleCar>();
}

void BattleManager::Reset() {
  // A new object and not a wiped one: whoever still holds the last battle's record keeps its
  // values.
  voBattleState = std::make_shared<VOBattleState>();
  // The bus calls the newest handler first, so a message reaches these from the bottom up, after
  // the fight state: a tap is counted before the guide lifts its lock.
  BattleHitCenterManager::Inst().Reset();
  BattleHitOtherBallManager::Inst().Reset();
  BattleEffectManager::Inst().Reset();
  BattleBallManager::Inst().Reset();
  BattleRoleManager::Inst().Reset();
  BattleGuidManager::Inst().Reset();
  // Comes last, so that the handlers of the states are newer than those of the managers and hear a
  // message first.
  SwitchState(TypeStateBattle::Tutor);
}

void BattleManager::Clear() {
  // All the states are cleared, not just the current one. The pointer voBattleState stays as it is
  // until the next Reset.
  for (const auto& [key, state] : states_) state->Clear();
  BattleBallManager::Inst().Clear();
  BattleRoleManager::Inst().Clear();
  BattleHitCenterManager::Inst().Clear();
  BattleHitOtherBallManager::Inst().Clear();
  BattleEffectManager::Inst().Clear();
  BattleGuidManager::Inst().Clear();
}

}  // namespace sweetspot
