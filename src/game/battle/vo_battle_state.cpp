#include "game/battle/vo_battle_state.h"

#include "settings/tables.h"

namespace sweetspot {

TypeBattleGuid VOBattleState::Guide() const {
  return cfg ? static_cast<TypeBattleGuid>(cfg->guild_type) : TypeBattleGuid::None;
}

}  // namespace sweetspot
