#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_table.h"

// The one-row tables. A column's name with a trailing underscore reads it from row 1.
namespace sweetspot {

struct GlobalSetting final : SettingRow {
  static constexpr std::string_view kFile = "global.k";
  SETTING_COLUMNS(LOTTARY_DAILY, BALL_TAIL_EFFECT, BATTLE_BAT_EFFECT_ABS, BATTLE_COMBO_BAT_EFFECT,
                  CAR_EFF_PERCENT)

  static const GlobalSetting& Only() { return Settings<GlobalSetting>::Only(); }
  static int id_() { return Only().id; }
  static int LOTTARY_DAILY_() { return Only().LOTTARY_DAILY; }
  static const std::string& BALL_TAIL_EFFECT_() { return Only().BALL_TAIL_EFFECT; }
  static const std::vector<std::string>& BATTLE_BAT_EFFECT_ABS_() {
    return Only().BATTLE_BAT_EFFECT_ABS;
  }
  static const std::vector<int>& BATTLE_COMBO_BAT_EFFECT_() {
    return Only().BATTLE_COMBO_BAT_EFFECT;
  }
  static const std::vector<int>& CAR_EFF_PERCENT_() { return Only().CAR_EFF_PERCENT; }

  int LOTTARY_DAILY = 0;
  std::string BALL_TAIL_EFFECT;
  std::vector<std::string> BATTLE_BAT_EFFECT_ABS;
  std::vector<int> BATTLE_COMBO_BAT_EFFECT;  // the combo that lights each bat effect
  std::vector<int> CAR_EFF_PERCENT;          // the health that starts each damage effect
};
using GlobalSettings = Settings<GlobalSetting>;

// What a new player starts with.
struct GlobalPlayerSetting final : SettingRow {
  static constexpr std::string_view kFile = "global_player.k";
  SETTING_COLUMNS(PLAYER_INIT_GOLD, PLAYER_INIT_CHIP, PLAYER_INIT_SCENE, PLAYER_INIT_ROLE,
                  PLAYER_INIT_ROLE_S, PLAYER_INIT_BAT, PLAYER_INIT_BAT_S, PLAYER_INIT_BALL,
                  PLAYER_INIT_BALL_S)

  static const GlobalPlayerSetting& Only() { return Settings<GlobalPlayerSetting>::Only(); }
  static int id_() { return Only().id; }
  static int PLAYER_INIT_GOLD_() { return Only().PLAYER_INIT_GOLD; }
  static int PLAYER_INIT_CHIP_() { return Only().PLAYER_INIT_CHIP; }
  static int PLAYER_INIT_SCENE_() { return Only().PLAYER_INIT_SCENE; }
  static int PLAYER_INIT_ROLE_() { return Only().PLAYER_INIT_ROLE; }
  static const std::vector<int>& PLAYER_INIT_ROLE_S_() { return Only().PLAYER_INIT_ROLE_S; }
  static int PLAYER_INIT_BAT_() { return Only().PLAYER_INIT_BAT; }
  static const std::vector<int>& PLAYER_INIT_BAT_S_() { return Only().PLAYER_INIT_BAT_S; }
  static int PLAYER_INIT_BALL_() { return Only().PLAYER_INIT_BALL; }
  static const std::vector<int>& PLAYER_INIT_BALL_S_() { return Only().PLAYER_INIT_BALL_S; }

  int PLAYER_INIT_GOLD = 0;
  int PLAYER_INIT_CHIP = 0;  // energy
  int PLAYER_INIT_SCENE = 0;
  int PLAYER_INIT_ROLE = 0;
  std::vector<int> PLAYER_INIT_ROLE_S;
  int PLAYER_INIT_BAT = 0;
  std::vector<int> PLAYER_INIT_BAT_S;
  int PLAYER_INIT_BALL = 0;
  std::vector<int> PLAYER_INIT_BALL_S;
};
using GlobalPlayerSettings = Settings<GlobalPlayerSetting>;

// The battle's tuning. The names of the columns are also the keys of the remote values.
struct GlobalRemoteSetting final : SettingRow {
  static constexpr std::string_view kFile = "global_remote.k";
  SETTING_COLUMNS(ADS_INTERVAL, SMASH_CAR_GAP, EXTRA_GOLD, ANIM_MISS_SPEED, BATTLE_CIRCLE_R1,
                  BATTLE_HINT_EXPASION, BATTLE_CIRCLE_R2, BATTLE_CIRCLE_SCALE, FIRE_HIT_DELAY,
                  FIRE_MISS_DELAY, PLAYER_HEALTH)

  static const GlobalRemoteSetting& Only() { return Settings<GlobalRemoteSetting>::Only(); }
  static int id_() { return Only().id; }
  static int ADS_INTERVAL_() { return Only().ADS_INTERVAL; }
  static const std::vector<int>& SMASH_CAR_GAP_() { return Only().SMASH_CAR_GAP; }
  static int EXTRA_GOLD_() { return Only().EXTRA_GOLD; }
  static float ANIM_MISS_SPEED_() { return Only().ANIM_MISS_SPEED; }
  static const std::vector<int>& BATTLE_CIRCLE_R1_() { return Only().BATTLE_CIRCLE_R1; }
  static int BATTLE_HINT_EXPASION_() { return Only().BATTLE_HINT_EXPASION; }
  static const std::vector<int>& BATTLE_CIRCLE_R2_() { return Only().BATTLE_CIRCLE_R2; }
  static const std::vector<int>& BATTLE_CIRCLE_SCALE_() { return Only().BATTLE_CIRCLE_SCALE; }
  static float FIRE_HIT_DELAY_() { return Only().FIRE_HIT_DELAY; }
  static float FIRE_MISS_DELAY_() { return Only().FIRE_MISS_DELAY; }
  static int PLAYER_HEALTH_() { return Only().PLAYER_HEALTH; }

  int ADS_INTERVAL = 0;
  std::vector<int> SMASH_CAR_GAP;  // the car after each level; 0 for none
  int EXTRA_GOLD = 0;              // for a new player
  float ANIM_MISS_SPEED = 0;
  std::vector<int> BATTLE_CIRCLE_R1;     // normal-hit radius in tenths, by combo step
  int BATTLE_HINT_EXPASION = 0;          // percent beyond that radius
  std::vector<int> BATTLE_CIRCLE_R2;     // critical-hit radius in tenths
  std::vector<int> BATTLE_CIRCLE_SCALE;  // scale of the hit circle in tenths
  float FIRE_HIT_DELAY = 0;              // seconds to the next ball
  float FIRE_MISS_DELAY = 0;
  int PLAYER_HEALTH = 0;
};
using GlobalRemoteSettings = Settings<GlobalRemoteSetting>;

}  // namespace sweetspot
