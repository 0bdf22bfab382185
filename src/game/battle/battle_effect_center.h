#pragma once

#include <string>

#include "game/battle/battle_types.h"
#include "platform/core/math.h"

// Coin flights: coins burst from a point and fly to their counter, and their arrival is announced
// with BATTLE_EFFECT_CENTER_COMPLETE. A flight finishes even when the battle ends first.
namespace sweetspot::BattleEffectCenter {

// `url` is the coin's template.
void Create(TypeBattleEffectCenter type, const Vec3& startPos, const Vec3& endPos, int count,
            const std::string& url);

}  // namespace sweetspot::BattleEffectCenter
