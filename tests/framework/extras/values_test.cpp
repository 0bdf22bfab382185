/*
 * Checks value helpers one family at a time: byte buffers, word filters, number and time texts,
 * sequences, object copies, preferences and tab tables. Many tests write or change something, then
 * read it back and compare exact bytes or text. Bad input is checked too: some helpers throw,
 * while others fall back to a default, with or without a log line.
 */
#include <gmock/gmock.h>

#include <map>

#include "framework/extras/byte_buffer.h"
#include "framework/extras/object_tool.h"
#include "framework/extras/player_prefs_utils.h"
#include "framework/extras/sequence_extends.h"
#include "framework/extras/string_utils.h"
#include "framework/extras/time_utils.h"
#include "framework/extras/varnel_table.h"
#include "platform/io/files.h"
#include "support/device_test.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using ExtraValues = DeviceTest;

TEST_F(ExtraValues, ABufferReadsBackWhatItWroteAndNoMore) {
  ByteBuffer out;
  out.Write(ConvertEndian::Convert<std::int16_t>(0x0102));
  out.WriteString("é");
  out.Write(-1.5f);
  out.WriteBytes(Bytes{9});
  // The swapped 0x0102 is stored low byte first as 1, 2. Then come a 16-bit length with the UTF-8
  // text, the float ending in C0 BF, and a 32-bit length with its one byte.
  EXPECT_EQ(out.ToBytes(), (Bytes{1, 2, 2, 0, 0xC3, 0xA9, 0, 0, 0xC0, 0xBF, 1, 0, 0, 0, 9}));

  ByteBuffer in(out.ToBytes());
  EXPECT_EQ(in.Read<std::int16_t>(), 0x0201);
  EXPECT_EQ(in.ReadString(), "é");
  EXPECT_EQ(in.Read<float>(), -1.5f);
  EXPECT_EQ(in.ReadBytes(), Bytes{9});
  EXPECT_THAT([] { ByteBuffer({255, 255, 255, 255, 1}).ReadBytes(); }, ThrowsWith("has ended"));
  out.Close();
  EXPECT_THAT([&] { out.Write(1); }, ThrowsWith("closed"));
}

TEST_F(ExtraValues, ForbiddenWordsAreFoundAnywhere) {
  SensitiveDef::InitSenDict({"old"});
  // Replaces the earlier list, so old passes. The blank entry is skipped, but x keeps its spaces
  // and matches only between them.
  SensitiveDef::InitSenDict({"aab", "坏蛋", " x ", "  "});
  // In aaab the word starts at the second letter, so a failed partial match must not skip ahead.
  for (const char* text : {"aaab", "你是坏蛋吗", "a x b"}) {
    EXPECT_TRUE(SensitiveDef::CheckSensitiveWord(text)) << text;
  }
  for (const char* text : {"", "aa", "坏", "x", "a  b", "old"}) {
    EXPECT_FALSE(SensitiveDef::CheckSensitiveWord(text)) << text;
  }
  EXPECT_TRUE(SensitiveDef::MyValidate("a😀") && !SensitiveDef::MyValidate("a坏"));
}

TEST_F(ExtraValues, NumbersAndTimesBecomeTexts) {
  using namespace TimeUtils;
  EXPECT_EQ(StringUtils::Int2ChineseNum(-209), "-二零九");
  EXPECT_EQ(StringUtils::String2Int("12x"), 0);
  // Only the largest full unit is shown and the rest is cut off: 3599 gives 59m.
  EXPECT_THAT(ListExtends::Map(std::vector{59, 60, 3599, 7300}, SecondsToHourSecond),
              ElementsAre("59s", "1m", "59m", "2h"));
  EXPECT_THAT(ListExtends::Map(std::vector{5, 599, 7500}, SecondsToHourSecondOld),
              ElementsAre("00:05", "09:59", "125:00"));
  EXPECT_EQ(DateTimeToTimeStamp(TimeStampToDateTime(10'000'000'000)), 10'000'000'000);
  // 10,000,000,000 still counts as seconds, but this value is read as milliseconds, and its last
  // 999 are cut.
  EXPECT_EQ(DateTimeToTimeStamp(TimeStampToDateTime(10'000'000'999)), 10'000'000);
  // 47109 seconds are 13 hours, 5 minutes and 9 seconds; the whole day before them is not shown.
  EXPECT_EQ(TimeFormat(DateTimeToTimeStamp(LocalTime(std::chrono::seconds(86400 + 47109)))),
            "13:05:09");
}

TEST_F(ExtraValues, SequencesAreCutJoinedAndFiltered) {
  using namespace VarnelToolExtensions;
  std::vector<int> list{2, 3, 2};
  ListExtends::UnShift(list, 1);
  // list is 1, 2, 3, 2 here, and the union keeps one of equal values.
  EXPECT_EQ(VarnelJoin(VarnelUnion(list, std::vector{4, 3}), ", "), "1, 2, 3, 4");
  EXPECT_THAT(VarnelLast(list, 2), ElementsAre(3, 2));
  EXPECT_EQ(VarnelFirst(list, 9), list);
  EXPECT_EQ(ListExtends::Shift(list), 1);
  EXPECT_EQ(ArrayUtils::SumArray(list), 7);
  list.clear();
  EXPECT_EQ(ListExtends::Shift(list) + VarnelFirstOrDefault(list) + VarnelLastOrDefault(list), 0);

  // The predicate receives key and value, so 1 < 5 stays and 7 < 2 goes.
  const auto rising = VarnelFilter(std::map<int, int>{{1, 5}, {7, 2}}, std::less());
  EXPECT_THAT(DictionaryExtends::ToKeyList(rising), ElementsAre(1));
  EXPECT_THAT(DictionaryExtends::ToValueArray(rising), ElementsAre(5));
}

TEST_F(ExtraValues, AnObjectIsCopiedThroughTheSaveFormat) {
  struct Score {
    // WriteTo and ReadFrom must agree on the field's name, since the copy passes through both.
    void WriteTo(Nrbf::Writer& writer) const {
      writer.Add(Nrbf::Instance{"Score", "Game", {{"name", name}}});
    }
    static Score ReadFrom(Nrbf::Node node) { return {node["name"].Text()}; }

    std::string name;
  } const score{"Ada"};
  EXPECT_EQ(ObjectTool::DeepCopyByBin(&score)->name, "Ada");
  EXPECT_FALSE(ObjectTool::DeepCopyByBin<Score>(nullptr));
}

TEST_F(ExtraValues, PreferencesKeepTheirTypesAcrossRuns) {
  PlayerPrefsUtils::SetInt("level", 3);
  PlayerPrefsUtils::SetFloat("volume", 1);
  PlayerPrefsUtils::SetString("name", "Ada");
  PlayerPrefsUtils::Save();
  const Preferences nextRun;
  EXPECT_EQ(nextRun.Get("level", 0), 3);
  EXPECT_EQ(nextRun.Get("volume", 0.0f), 1);
  EXPECT_EQ(nextRun.Get<std::string>("name", ""), "Ada");
  // volume is stored as a float, so asking for an int gives the fallback.
  EXPECT_EQ(PlayerPrefsUtils::GetInt("volume", -1), -1);

  // Cut-off JSON is logged once and leaves the preferences without the level.
  Files::WriteAtomically(dataFolder / "preferences.json", AsBytes("{\"level\": 3"));
  EXPECT_EQ(Preferences().Get("level", 0), 0);
  EXPECT_EQ(errors.Take("parse error"), 1);
}

TEST_F(ExtraValues, ATabFileIsReadChangedAndSaved) {
  VarnelTabFile file("id\tspeed\tgold\r\n4000000000\t1.5\tTrue\r\n\r\n2\r\n");
  // 4,000,000,000 fits 32 unsigned bits but not signed ones, which end at 2,147,483,647.
  EXPECT_EQ(file[0].GetUInteger("id"), 4'000'000'000u);
  // The second row has a single cell; its missing ones read as 0 and false.
  EXPECT_EQ(file[0].GetDouble(1) + file[1].GetFloat("speed"), 1.5);
  EXPECT_TRUE(file[0].GetBool("gold") && !file[1].GetBool("gold"));
  EXPECT_THAT([&] { file[0].GetInteger("id"); }, ThrowsWith("another type"));
  EXPECT_THAT([&] { file[0].GetString("name"); }, ThrowsWith("no column name"));
  EXPECT_THAT([&] { file[0].SetValue(0, "a\tb"); }, ThrowsWith("cannot hold a tab"));

  file.NewColumn("name");
  file[file.NewRow()].SetValue("name", "Ada");
  file.Save(dataFolder / "balls.tab");
  // Short rows are padded with empty cells, and lines end in a plain newline.
  EXPECT_EQ(Files::ReadText(dataFolder / "balls.tab"),
            "id\tspeed\tgold\tname\n4000000000\t1.5\tTrue\t\n2\t\t\t\n\t\t\tAda\n");
}

TEST_F(ExtraValues, TypedRowsFindTheirColumnsByName) {
  using namespace Varnel::Table;
  // The second line is the row of types, which may be blank when read. Write fills it in and puts
  // the columns in the type's own order.
  const auto rows = Read<VarnelInfo>("Value\tKey\n\t\nred\tcolour\n", "info");
  EXPECT_EQ(Write(rows), "Key\tValue\nstring\tstring\ncolour\tred\n");
  EXPECT_THAT([] { Read<VarnelInfo>("Key\tValue\n\t\na\t1\na\t2", "info"); },
              ThrowsWith("repeated"));
}

}  // namespace
}  // namespace sweetspot
