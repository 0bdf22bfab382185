#include "packer/table_checks.h"

#include <fmt/core.h>

#include <fstream>

#include "packer/content_folder.h"
#include "packer/models/pack_models.h"
#include "packer/package.h"
#include "platform/core/text.h"
#include "platform/scene/sound/sound_clip.h"
#include "support/paths.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

// Two points, from (0, 2, 24) to that far along z, each with its handles on itself.
std::string StraightRoute(double length) {
  const auto point = [](double z) {
    return fmt::format("0,2,{0}:0,0,0,1:1,1,1:0,2,{0}:0,2,{0}", z);
  };
  return point(24) + ";" + point(24 + length);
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
      {"car.k", 4, 4, "0", "car.k:4:4: hp must be above 0"},
      {"music.k", 3, 2, "silence", "music.k:3:2: music names no sound"},
      {"curves_fire.k", 3, 3, "0", "curves_fire.k:3:3: speed falls below 1"},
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
  };

  const ContentFolder real(SourceFolder() / "content");
  Package package;
  PackModels(real, package);
  for (const std::string& score : real.List("sounds", ".score")) {
    package.Add("Music/" + NameWithin("sounds", score) + ".mp3", SoundData());
  }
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

}  // namespace
}  // namespace sweetspot
