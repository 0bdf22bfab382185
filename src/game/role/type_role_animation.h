#pragma once

#include <array>

// The clips that every role's model carries.
namespace sweetspot::TypeRoleAnimation {

inline constexpr const char* IDLE_BATTLE = "hit_ready";
inline constexpr const char* IDLE_BATTLE_TO_INTRO = "Batting_To_Intro_Idle";
inline constexpr const char* IDLE_INTRO = "idle";
inline constexpr const char* IDLE_INTRO_TO_BATTLE = "idle_hit";
inline constexpr const char* FIRE = "hit";
inline constexpr const char* MISS = "hit_fail";
inline constexpr const char* CELEBRATE = "celebrate";
inline constexpr std::array LOSE_RANDOM{"giveup_1", "giveup_2", "giveup_3"};
inline constexpr std::array LOSE{"disapointed"};
inline constexpr const char* LOSE_LOOP = "disapointed_loop";
inline constexpr std::array IDEL_DANCES{"dance_1", "dance_2"};

}  // namespace sweetspot::TypeRoleAnimation
