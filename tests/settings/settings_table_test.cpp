/*
 * Checks how setting tables are read, reloaded and refused. The Tables tests write or pass in
 * small tables of their own, RouteCell parses single cells, and PackagedTables loads each listed
 * table from the real package.
 */
#include <gmock/gmock.h>

#include "settings/settings_manager.h"
#include "settings/table_row_parser_extends.h"
#include "settings/tables.h"
#include "support/own_package_test.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

class Tables : public OwnPackageTest {
 protected:
  void WriteBats(const std::string& rows) {
    Write(AssetFile("Setting/bat.k"), "id\tab\tdmg\n\n" + rows);
  }
};

TEST_F(Tables, LoadOnTheFirstQueryAndReloadInPlace) {
  SettingsManager::AllSettingsReload();
  // A cell beyond the known columns is ignored, and an empty dmg is accepted, unlike a missing
  // one.
  WriteBats("3\tOak\t30\ta remark\n1\tAsh\t\n2\tElm\t20\n");
  const BatSetting* oak = BatSettings::Get(3);
  EXPECT_EQ(oak->dmg, 30);
  EXPECT_EQ(BatSettings::Get(4), nullptr);

  WriteBats("0\tTwig\t1\n3\tOak\t31\n03\tOak\t32\n");
  // Rows are overwritten in place, so `oak` stays valid. "03" is id 3 again, and on a reload the
  // later row wins: 30, 31, then 32. Ids 1 and 2 stay although the new file lacks them, and 0
  // joins at the end.
  SettingsManager::AllSettingsReload();
  EXPECT_EQ(oak->dmg, 32);
  EXPECT_THAT(BatSettings::GetIds(), ElementsAre(3, 1, 2, 0));
  // The first query's load and the second reload; the reload before any query does not count.
  EXPECT_EQ(BatSettings::Held().ReloadCount(), 2);
}

TEST_F(Tables, AFaultNamesItsPlaceAndLeavesTheTableUnusable) {
  WriteBats("1\tAsh\tten\n");
  EXPECT_THAT(BatSettings::GetIds, ThrowsWith("bat.k:3:3: dmg \"ten\" is not an integer"));
  WriteBats("1\tAsh\t10\n2\tElm\n");
  EXPECT_THAT(BatSettings::GetIds, ThrowsWith("bat.k:4:3: dmg is missing"));
  // Row 1 was stored before row 2 failed, so the next query loads again and meets key 1 twice.
  EXPECT_THAT(BatSettings::GetIds,
              ThrowsWith("DuplicateKey, Class: BatSettings, File: bat.k, Key: 1"));
}

TEST_F(Tables, AOneRowTableNeedsRowOneWhoseColumnsCanBeSetByName) {
  GlobalSettings::Held().LoadFromString("");
  EXPECT_THAT(GlobalSetting::BALL_TAIL_EFFECT_, ThrowsWith("global.k has no row with id 1"));

  // Cells go by position, as the header names only id. An empty cell gives an array of one default
  // element, and the gap in "3,,4" reads as 0.
  GlobalSettings::Held().ReloadAllWithString("id\n\n1\t0\tTail\t\t3,,4\t\n");
  EXPECT_THAT(GlobalSetting::BATTLE_BAT_EFFECT_ABS_(), ElementsAre(""));
  EXPECT_THAT(GlobalSetting::BATTLE_COMBO_BAT_EFFECT_(), ElementsAre(3, 0, 4));
  EXPECT_THAT(GlobalSetting::CAR_EFF_PERCENT_(), ElementsAre(0));

  for (const SettingColumn& column : GlobalSettings::Held().Find(1)->Columns()) {
    if (column.name == "CAR_EFF_PERCENT") column.Read("70,30");
  }
  EXPECT_THAT(GlobalSetting::CAR_EFF_PERCENT_(), ElementsAre(70, 30));
}

TEST(RouteCell, KeepsBothHandlesAndTakesTheSpeedOfASixthPartOnly) {
  using TableRowParserExtends::GetBezierPointArray;
  const std::string point = "1,2,3:0,0,0,1:1,1,1:4,5,6:7,8,9.5";
  // Five, six and seven parts: only the second point takes 1.5, and the others keep a speed of 1.
  const auto points = GetBezierPointArray(point + ";" + point + ":1.5;" + point + ":1.5:0");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].position, Vec3(1, 2, 3));
  EXPECT_EQ(points[0].PrecedingControlPointPosition(), Vec3(4, 5, 6));
  EXPECT_EQ(points[0].FollowingControlPointPosition(), Vec3(7, 8, 9.5));
  EXPECT_THAT((std::vector{points[0].speed, points[1].speed, points[2].speed}),
              ElementsAre(1, 1.5, 1));
  for (const char* text : {"", "1,2,3:0,0,0,1:1,1,1:4,5,6", "1,,3:0,0,0,1:1,1,1:4,5,6:7,8,9"}) {
    EXPECT_THROW(GetBezierPointArray(text), std::invalid_argument) << text;
  }
}

using PackagedTables = DeviceTest;

TEST_F(PackagedTables, AllLoad) {
  // A table added to the list needs this number raised.
  ASSERT_EQ(SettingsManager::SettingsList().size(), 19u);
  for (SettingsTable* table : SettingsManager::SettingsList()) {
    table->LoadOnce();
    EXPECT_GT(table->Count(), 0) << table->FileName();
  }
}

}  // namespace
}  // namespace sweetspot
