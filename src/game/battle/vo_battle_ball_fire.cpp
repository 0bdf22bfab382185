#include "game/battle/vo_battle_ball_fire.h"

#include "settings/tables.h"

namespace sweetspot {

TypeBattleBall VOBattleBallFire::Kind() const { return static_cast<TypeBattleBall>(ballCfg->type); }

}  // namespace sweetspot
