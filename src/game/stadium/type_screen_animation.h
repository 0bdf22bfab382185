#pragma once

// The pages of the big screen. Each is a child of the screen, and a clip of the same name.
namespace sweetspot::TypeScreenAnimation {

inline constexpr const char* READY_GO = "readygo";
inline constexpr const char* STATUS = "guanqia";
inline constexpr const char* CONTINUE = "continue";
inline constexpr const char* MISS = "miss";
inline constexpr const char* WIN = "guoguan";
inline constexpr const char* FULL_RUN = "quanleida";

}  // namespace sweetspot::TypeScreenAnimation
