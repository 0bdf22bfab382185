#include "packer/table_checks.h"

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

TEST(TableChecks, OneBadCellIsRefusedWithItsPlace) {
  struct Case {
    const char* file;
    int line;
    int column;
    const char* cell;
    const char* fault;
  };
  const Case cases[] = {
      {"scene.k", 4, 3, "2,999",
       "scene.k:4:3: curve_fire names 999, which is no row of curves_fire.k"},
      {"scene.k", 3, 4, "101", "scene.k:3:4: balls needs a normal ball"},
      {"scene.k", 3, 5, "many", "line 3, column 5"},
      {"scene.k", 1, 5, "goal", "scene.k:1: these are not the columns"},
      {"car.k", 3, 2, "Car/tank", "car.k:3:2: ab names no model"},
      {"car.k", 4, 4, "0", "car.k:4:4: hp must be above 0"},
      {"music.k", 3, 2, "silence", "music.k:3:2: music names no sound"},
      {"curves_fire.k", 3, 3, "0", "curves_fire.k:3:3: speed falls below 1"},
      {"bat_avatar.k", 4, 3, "3", "bat_avatar.k:4:3: cfg_id must equal the id"},
      {"global.k", 3, 6, "1,2,3,4,5,6,7", "CAR_EFF_PERCENT has more entries"},
      {"global_remote.k", 3, 3, "0,9", "SMASH_CAR_GAP names 9"},
  };

  const ContentFolder real(SourceFolder() / "content");
  Package package;
  PackModels(real, package);
  for (const std::string& score : real.List("sounds", ".score")) {
    package.Add("Music/" + NameWithin("sounds", score) + ".mp3", SoundData());
  }
  CheckTables(real, package);

  for (const Case& test : cases) {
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
    EXPECT_THAT([&] { CheckTables(ContentFolder(folder.Path()), package); },
                ThrowsWith(test.fault));
  }
}

}  // namespace
}  // namespace sweetspot
