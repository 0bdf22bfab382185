#pragma once

namespace sweetspot {

enum class TypeStateBattle { Tutor, Ready, Fight, Cheer, Continue, Win, Over, Car };

// How a swing met the ball.
enum class TypeBallHit { Loss, Normal, Critical };

// The column `type` of the ball table.
enum class TypeBattleBall { Normal, Gold, Energy, Evil };

// The column `guild_type` of the level table: what a level stops the game to explain.
enum class TypeBattleGuid { None, Normal, Gold, Evil, Miss };

// What a coin flight carries to its counter.
enum class TypeBattleEffectCenter { Gold, Energy };

// The pages of BATTLE_UI_TUTOR_INDEX. Those of the route tutorial follow them.
inline constexpr int kNoTutorPage = 0;
inline constexpr int kBattleTutorPage = 1;
inline constexpr int kCarTutorPage = 2;

}  // namespace sweetspot
