#pragma once

#include <string_view>

namespace sweetspot::GameParams {

inline constexpr int UI_DESIGN_WIDTH = 640;
inline constexpr int UI_DESIGN_HEIGH = 960;
inline constexpr int UI_DESIGN_WIDTH_HALF = UI_DESIGN_WIDTH / 2;
inline constexpr int FPS = 60;
// Each entry is host:label:port.
inline constexpr std::string_view SERVER_LIST[] = {"localhost:production:8011"};
inline constexpr char FONT_DEFAULT[] = "FZLTYJT_C";
inline constexpr char EFFECT_BALL_DISAPPEAR[] = "Effect/P_qiuxiaoshi";

}  // namespace sweetspot::GameParams
