#pragma once

#include <array>

// The templates of the car stage's effects.
namespace sweetspot::TypeEffectCar {

inline constexpr const char* SMASH = "Effect/P_zache";
// In the order in which they appear as the car's health falls.
inline constexpr std::array CRASH_EFFECTS{"Effect/P_Smoke",   "Effect/P_Smoke",
                                          "Effect/P_Smoke",   "Effect/P_Fire_01",
                                          "Effect/p_fire_02", "Effect/p_fire_02"};

}  // namespace sweetspot::TypeEffectCar
