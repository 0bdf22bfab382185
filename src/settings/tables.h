#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/spline/bezier_point.h"
#include "settings/global_tables.h"
#include "settings/settings_table.h"

// Every settings table; docs/content/tables.md describes the files. A column `ab` holds the bundle
// path of a model.
namespace sweetspot {

// A kind of ball.
struct BallSetting final : SettingRow {
  static constexpr std::string_view kFile = "ball.k";
  SETTING_COLUMNS(ab, type, param)

  std::string ab;
  int type = 0;   // a TypeBattleBall
  int param = 0;  // the gold or energy that hitting it adds
};
using BallSettings = Settings<BallSetting>;

// A ball skin of the shop.
struct BallAvatarSetting final : SettingRow {
  static constexpr std::string_view kFile = "ball_avatar.k";
  SETTING_COLUMNS(name, cfg_id, price)

  std::string name;
  int cfg_id = 0;  // a ball
  int price = 0;
};
using BallAvatarSettings = Settings<BallAvatarSetting>;

struct BatSetting final : SettingRow {
  static constexpr std::string_view kFile = "bat.k";
  SETTING_COLUMNS(ab, dmg)

  std::string ab;
  int dmg = 0;  // to the car, by one smash
};
using BatSettings = Settings<BatSetting>;

// A bat skin of the shop.
struct BatAvatarSetting final : SettingRow {
  static constexpr std::string_view kFile = "bat_avatar.k";
  SETTING_COLUMNS(name, cfg_id, price)

  std::string name;
  int cfg_id = 0;  // a bat
  int price = 0;
};
using BatAvatarSettings = Settings<BatAvatarSetting>;

// A car of the car stage.
struct CarSetting final : SettingRow {
  static constexpr std::string_view kFile = "car.k";
  SETTING_COLUMNS(ab, time, hp, reward)

  std::string ab;
  int time = 0;  // in seconds
  int hp = 0;
  int reward = 0;  // in gold
};
using CarSettings = Settings<CarSetting>;

// The route of a fired ball.
struct CurvesFireSetting final : SettingRow {
  static constexpr std::string_view kFile = "curves_fire.k";
  SETTING_COLUMNS(anim, speed, accelerate, points)

  int anim = 0;
  int speed = 0;
  int accelerate = 0;
  std::vector<BezierPoint> points;
};
using CurvesFireSettings = Settings<CurvesFireSetting>;

// The route of a ball after a hit.
struct CurvesStrikeSetting final : SettingRow {
  static constexpr std::string_view kFile = "curves_strike.k";
  SETTING_COLUMNS(speed, accelerate, points)

  int speed = 0;
  int accelerate = 0;
  std::vector<BezierPoint> points;
};
using CurvesStrikeSettings = Settings<CurvesStrikeSetting>;

// A slot of the lottery wheel.
struct FreeCoinSetting final : SettingRow {
  static constexpr std::string_view kFile = "free_coin.k";
  SETTING_COLUMNS(weight, gold, icon, type)

  int weight = 0;
  int gold = 0;  // the amount, of energy too
  int icon = 0;
  int type = 0;  // 1 for gold, anything else for energy
};
using FreeCoinSettings = Settings<FreeCoinSetting>;

// A model of the audience.
struct GuanzhongSetting final : SettingRow {
  static constexpr std::string_view kFile = "guanzhong.k";
  SETTING_COLUMNS(ab)

  std::string ab;
};
using GuanzhongSettings = Settings<GuanzhongSetting>;

// The sound file of an AudioIndex.
struct MusicSetting final : SettingRow {
  static constexpr std::string_view kFile = "music.k";
  SETTING_COLUMNS(music)

  std::string music;
};
using MusicSettings = Settings<MusicSetting>;

// A line of the rank list.
struct RankSetting final : SettingRow {
  static constexpr std::string_view kFile = "rank.k";
  SETTING_COLUMNS(name, level)

  std::string name;
  int level = 0;
};
using RankSettings = Settings<RankSetting>;

// The rank of a player whose level is too low for the rank list.
struct RankOutSetting final : SettingRow {
  static constexpr std::string_view kFile = "rank_out.k";
  SETTING_COLUMNS(rang, level_show)

  std::vector<int> rang;  // the first and the last level
  int level_show = 0;     // the rank
};
using RankOutSettings = Settings<RankOutSetting>;

struct RoleSetting final : SettingRow {
  static constexpr std::string_view kFile = "role.k";
  SETTING_COLUMNS(ab, ui_scale, name)

  std::string ab;
  float ui_scale = 0;  // of the model in a panel
  std::string name;
};
using RoleSettings = Settings<RoleSetting>;

// A role skin of the shop and the card game.
struct RoleAvatarSetting final : SettingRow {
  static constexpr std::string_view kFile = "role_avatar.k";
  SETTING_COLUMNS(name, cfg_id, price, quality)

  std::string name;
  int cfg_id = 0;  // a role
  int price = 0;
  int quality = 0;  // 1 for the low card, 2 for the high one
};
using RoleAvatarSettings = Settings<RoleAvatarSetting>;

// A level; the id is its number.
struct SceneSetting final : SettingRow {
  static constexpr std::string_view kFile = "scene.k";
  SETTING_COLUMNS(ab, curve_fire, balls, target, population, tutor, lock_hp, first_ball, guild_type)

  std::string ab;
  std::vector<int> curve_fire;  // the fire routes to draw from
  std::vector<int> balls;       // the balls to draw from
  int target = 0;               // normal balls to hit
  int population = 0;           // seats filled
  int tutor = 0;                // the page of the route tutorial
  int lock_hp = 0;              // unless 0, a missed ball costs no life
  int first_ball = 0;           // 0 for any
  int guild_type = 0;           // a TypeBattleGuid
};
using SceneSettings = Settings<SceneSetting>;

// An animation of the big screen.
struct ScreenAnimSetting final : SettingRow {
  static constexpr std::string_view kFile = "screen_anim.k";
  SETTING_COLUMNS(name, time)

  std::string name;
  int time = 0;
};
using ScreenAnimSettings = Settings<ScreenAnimSetting>;

}  // namespace sweetspot
