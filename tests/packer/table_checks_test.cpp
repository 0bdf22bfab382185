#include "packer/table_checks.h"

#include <fmt/core.h>

#include <fstream>

#include "packer/content_folder.h"
#include "packer/models/pack_models.h"
#include "packer/package.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/sound/sound_clip.h"
#include "support/paths.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

// Two points at the height of the hit centre, `aside` of it, from z = `from` to z = `to`, each
// with its handles on itself.
std::string StraightRoute(double from, double to, double aside = 0) {
  const auto point = [aside](double z) {
    return fmt::format("{0},1.9,{1}:0,0,0,1:1,1,1:{0},1.9,{1}:{0},1.9,{1}", aside, z);
  };
  return point(from) + ";" + point(to);
}
// One that ends in the hit centre, that long.
std::string StraightRoute(double length) { return StraightRoute(length, 0); }

// What the tables name of the package: its models as packed, and a stand-in for each sound.
Package WithModelsAndSounds(const ContentFolder& content) {
  Package package;
  PackModels(content, package);
  for (const std::string& score : content.List("sounds", ".score")) {
    package.Add("Music/" + NameWithin("sounds", score) + ".mp3", SoundData());
  }
  return package;
}

TEST(TableChecks, OneBadCellIsRefusedWithItsPlace) {
  struct Case {
    const char* file;
    int line;
    int column;
    std::string cell;
    // None where the cell is still good.
    const char* fault;
  };
  const Case cases[] = {
      {"scene.k", 4, 3, "2,999",
       "scene.k:4:3: curve_fire names 999, which is no row of curves_fire.k"},
      {"scene.k", 3, 4, "101", "scene.k:3:4: balls needs a normal ball"},
      // A cell that is no int names its place as every other fault does.
      {"scene.k", 3, 5, "many", "scene.k:3:5: target \"many\" is not an integer"},
      {"ball.k", 11, 4, "99999999999", "ball.k:11:4: param \"99999999999\" is not an integer"},
      {"ball.k", 11, 4, "12abc", "ball.k:11:4: param \"12abc\" is not an integer"},
      {"ball.k", 11, 4, "2147483648", "ball.k:11:4: param \"2147483648\" is not an integer"},
      {"scene.k", 3, 3, "2,x", "scene.k:3:3: curve_fire \"x\" is not an integer"},
      {"scene.k", 1, 5, "goal", "scene.k:1: these are not the columns"},
      {"car.k", 3, 2, "Car/tank", "car.k:3:2: ab names no model"},
      {"car.k", 4, 4, "0", "car.k:4:4: hp must be from 1 to 100000000"},
      {"music.k", 3, 2, "silence", "music.k:3:2: music names no sound"},
      {"curves_fire.k", 3, 3, "0", "curves_fire.k:3:3: speed must be from 1 to 100"},
      {"curves_fire.k", 31, 3, "2", "curves_fire.k:31:3: speed falls below 1 along the route"},
      {"bat_avatar.k", 4, 3, "3", "bat_avatar.k:4:3: cfg_id must equal the id"},
      {"global.k", 3, 6, "1,2,3,4,5,6,7", "CAR_EFF_PERCENT has more entries"},
      {"global_remote.k", 3, 3, "0,9", "SMASH_CAR_GAP names 9"},
      // What the player is given or asks for stays far from the end of the counts' range.
      {"car.k", 3, 5, "2000000000", "car.k:3:5: reward must be from 0 to 100000000"},
      {"car.k", 3, 5, "100000000", nullptr},
      {"free_coin.k", 3, 3, "100000001", "free_coin.k:3:3: gold must be from 0"},
      {"ball.k", 11, 4, "1073741824", "ball.k:11:4: param must be from 0"},
      {"role_avatar.k", 4, 4, "-300", "role_avatar.k:4:4: price must be from 0"},
      {"bat_avatar.k", 4, 4, "2147483647", "bat_avatar.k:4:4: price must be from 0"},
      {"global_player.k", 3, 2, "2000000000", "PLAYER_INIT_GOLD must be from 0"},
      // A new player's energy stays within its cap, and their gold within an amount.
      {"global_player.k", 3, 3, "-1",
       "global_player.k:3:3: PLAYER_INIT_CHIP must be from 0 to 300"},
      {"global_player.k", 3, 3, "301",
       "global_player.k:3:3: PLAYER_INIT_CHIP must be from 0 to 300"},
      {"global_player.k", 3, 3, "100000000", "PLAYER_INIT_CHIP must be from 0 to 300"},
      {"global_player.k", 3, 3, "300", nullptr},
      {"global_player.k", 3, 2, "100000000", nullptr},
      {"global_remote.k", 3, 4, "99999900", nullptr},
      {"global_remote.k", 3, 4, "99999901",
       "global_remote.k:3:4: EXTRA_GOLD and the PLAYER_INIT_GOLD of global_player.k give a new "
       "player 100000001 gold, above 100000000"},
      {"global_remote.k", 3, 4, "2000000000", "global_remote.k:3:4: EXTRA_GOLD must be from 0"},
      // A ball on a route without length stands where it is fired and is never hit.
      {"curves_fire.k", 3, 5, StraightRoute(0),
       "curves_fire.k:3:5: points make a route without length"},
      {"curves_fire.k", 3, 5, StraightRoute(0.005), "points make a route without length"},
      {"curves_fire.k", 3, 5, StraightRoute(0.02), nullptr},
      {"curves_strike.k", 3, 4, StraightRoute(0),
       "curves_strike.k:3:4: points make a route without length"},
      // A pitch passes the bat within the smallest hit radius, 1.2, at the end of some frame.
      {"curves_fire.k", 3, 5, StraightRoute(24, -3.5, 1.1), nullptr},
      {"curves_fire.k", 3, 5, StraightRoute(24, -3.5, 1.3),
       "curves_fire.k:3:5: points never bring the ball within 1.2 of the hit centre of "
       "Scene/Stadium, the smallest hit radius of global_remote.k: it comes no nearer than 1.3"},
      {"curves_fire.k", 3, 5, StraightRoute(24, 1.3),
       "curves_fire.k:3:5: points never bring the ball within 1.2 of the hit centre"},
      {"curves_fire.k", 3, 5, StraightRoute(24, 1.1), nullptr},
      // An id is a number, however it is written.
      {"rank.k", 4, 1, "01", "rank.k:4:1: id \"01\" repeats the id 1 of line 3"},
      {"rank.k", 4, 1, "+1", "rank.k:4:1: id \"+1\" repeats the id 1 of line 3"},
      {"rank.k", 4, 1, " 1", "rank.k:4:1: id \" 1\" repeats the id 1 of line 3"},
      {"rank.k", 4, 1, "1", "rank.k:4:1: the key \"1\" is repeated"},
      // The next ball comes once the swing is over, and soon.
      {"global_remote.k", 3, 10, "0.4",
       "global_remote.k:3:10: FIRE_HIT_DELAY must be from 0.5 to 10"},
      {"global_remote.k", 3, 10, "0.5", nullptr},
      {"global_remote.k", 3, 11, "10.5", "global_remote.k:3:11: FIRE_MISS_DELAY must be from 0.5"},
      {"global_remote.k", 3, 11, "nan", "FIRE_MISS_DELAY \"nan\" is not a number"},
      {"global_remote.k", 3, 5, "0", "global_remote.k:3:5: ANIM_MISS_SPEED must be from 0.5 to 10"},
      {"global_remote.k", 3, 12, "0", "global_remote.k:3:12: PLAYER_HEALTH must be from 1 to 10"},
      {"global_remote.k", 3, 12, "11", "PLAYER_HEALTH must be from 1 to 10"},
      // A ball can be hit, at every step of the combo.
      {"global_remote.k", 3, 6, "15,4",
       "global_remote.k:3:6: BATTLE_CIRCLE_R1 must have every entry from 5 to 50"},
      {"global_remote.k", 3, 6, "5", nullptr},
      {"global_remote.k", 3, 8, "6,51",
       "global_remote.k:3:8: BATTLE_CIRCLE_R2 must have every entry"},
      {"global_remote.k", 3, 8, "0,0,0,0,0,0,0,0,0", nullptr},
      {"global_remote.k", 3, 9, "15,0", "global_remote.k:3:9: BATTLE_CIRCLE_SCALE must have every"},
      {"global_remote.k", 3, 7, "-100", "global_remote.k:3:7: BATTLE_HINT_EXPASION must be from 0"},
      {"global_remote.k", 3, 7, "0", nullptr},
      {"global.k", 3, 6, "15,130",
       "global.k:3:6: CAR_EFF_PERCENT must have every entry from 0 to 100"},
      {"global.k", 3, 5, "-1,3,6,10",
       "global.k:3:5: BATTLE_COMBO_BAT_EFFECT must have every entry"},
      // A one-row table reads its row 1.
      {"global_player.k", 3, 1, "2",
       "global_player.k:3:1: id 2: the table has the one row 1 and no"},
      // Level 1, whose guide waits for the ball in the hit area, draws route 1; at speed 30 its
      // ball may pass the guide's mark between two frames.
      {"curves_fire.k", 3, 3, "30",
       "scene.k:3:10: guild_type waits for the ball within 0.48 of the "
       "hit centre, which the ball of route 1 may pass in a step"},
      {"curves_fire.k", 3, 3, "72",
       "curves_fire.k:3:3: speed takes the ball 1.2168 in a step, past "
       "the smallest hit radius of global_remote.k"},
      {"curves_fire.k", 3, 3, "77", "curves_fire.k:3:3: speed rises above 100 along the route"},
      {"curves_strike.k", 3, 2, "1000000000", "curves_strike.k:3:2: speed must be from 1 to 100"},
      {"scene.k", 3, 5, "0", "scene.k:3:5: target must be from 1 to 100"},
      {"scene.k", 3, 6, "101", "scene.k:3:6: population must be from 0 to 100"},
      // The first car, with 12 s, takes at most 60 smashes of the best bat, of 60 each.
      {"car.k", 3, 4, "3601",
       "car.k:3:4: hp is more than the strongest bat of bat.k takes off in 12 s, at 5 smashes a "
       "second"},
      {"car.k", 3, 4, "3600", nullptr},
      {"car.k", 3, 3, "0", "car.k:3:3: time must be from 1 to 600"},
      {"bat.k", 3, 3, "0", "bat.k:3:3: dmg must be from 1 to 100000000"},
      // The wheel has an icon for each gold prize, and its prizes are of two kinds.
      {"free_coin.k", 3, 4, "4", "free_coin.k:3:4: icon must be from 1 to 3"},
      {"free_coin.k", 4, 4, "4", nullptr},  // an energy prize shows no icon of its own
      {"free_coin.k", 3, 5, "2", "free_coin.k:3:5: type must be from 0 to 1"},
      {"rank.k", 3, 3, "100", "rank.k:3:3: level must be from 1 to 99"},
      {"rank_out.k", 3, 2, "5,2", "rank_out.k:3:2: rang must not end before it starts"},
      {"rank_out.k", 3, 2, "0,1", "rank_out.k:3:2: rang must have every entry from 1 to 99"},
      {"role.k", 3, 3, "0", "role.k:3:3: ui_scale must be from 0.1 to 10"},
      // A name is text that can be shown, in any script.
      {"ball_avatar.k", 3, 2, std::string("Cla\0ssic", 8),
       "ball_avatar.k:3:2: name holds the control byte 0x00"},
      {"rank.k", 3, 2, "Moon\x7fShot", "rank.k:3:2: name holds the control byte 0x7F"},
      {"role_avatar.k", 3, 2, "\xC0\xAF", "role_avatar.k:3:2: name is not UTF-8 text at byte 1"},
      {"role.k", 3, 4, "Lee\xED\xA0\x80", "role.k:3:4: name is not UTF-8 text at byte 4"},
      {"role.k", 3, 4, "Lee\xE2\x9C", "role.k:3:4: name is not UTF-8 text at byte 4"},
      {"role.k", 3, 4, "Škoda ✓ 李", nullptr},
      // A cell beyond the last column is a remark.
      {"ball.k", 3, 4, "0\tthe first ball", nullptr},
  };

  const ContentFolder real(SourceFolder() / "content");
  Package package = WithModelsAndSounds(real);
  CheckTables(real, package);

  for (const Case& test : cases) {
    SCOPED_TRACE(test.cell);
    const TempFolder folder;
    std::filesystem::copy(SourceFolder() / "content/tables", folder / "tables");
    std::ofstream file(folder / "tables" / test.file);
    for (int line = 1;
         const auto& text : Split(Trim(real.Read(std::string("tables/") + test.file).text), '\n')) {
      std::vector<std::string> cells = Split(text, '\t');
      if (line++ == test.line) cells.at(test.column - 1) = test.cell;
      for (const std::string& cell : cells) file << cell << (&cell == &cells.back() ? '\n' : '\t');
    }
    file.close();
    const auto check = [&] { CheckTables(ContentFolder(folder.Path()), package); };
    if (test.fault) {
      EXPECT_THAT(check, ThrowsWith(test.fault));
    } else {
      EXPECT_NO_THROW(check());
    }
  }
}

// The routes are flown past the hit circle where the stadium model puts it.
TEST(TableChecks, APitchIsJudgedByTheHitCentreOfTheStadiumAsItIsPacked) {
  const TempFolder folder;
  std::filesystem::copy(SourceFolder() / "content", folder.Path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path stadium = folder / "models/Scene/Stadium.json";
  const std::string circle = R"({"name": "_hit_circle", "at": [0, 1.9, 0])";
  std::string text = Files::ReadText(stadium);
  ASSERT_NE(text.find(circle), text.npos);
  text.replace(text.find(circle), circle.size(), R"({"name": "_hit_circle", "at": [10, 1.9, 0])");
  std::ofstream(stadium, std::ios::binary | std::ios::trunc) << text;

  const ContentFolder content(folder.Path());
  Package package = WithModelsAndSounds(content);
  EXPECT_THAT([&] { CheckTables(content, package); },
              ThrowsWith("tables/curves_fire.k:3:5: points never bring the ball within 1.2 of the "
                         "hit centre of Scene/Stadium, the smallest hit radius of global_remote.k: "
                         "it comes no nearer than 10"));
}

}  // namespace
}  // namespace sweetspot
