/*
 * Feeds literal texts to the INI parser, the table parser and the number readers for table cells,
 * and checks what comes out or which fault is thrown. INI texts can be merged and written back as
 * text. Table rows remember the line they came from, so that a fault can name line and column,
 * both counted from 1.
 */
#include <gmock/gmock.h>

#include "platform/io/ini_file.h"
#include "platform/io/table_file.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

TEST(IniFile, MergesASecondTextOverTheFirst) {
  IniFile ini = IniFile::Parse("; defaults\n[Paths]\n  Bundles = Bundles\n  Ext = .bytes\r\n");
  ini.Merge(IniFile::Parse("[Lua]\nPath=(a/.*)|(b)\n[Paths]\nExt = .ab\next = lower"));

  // Ext keeps its place but takes the later value, ext counts as a key of its own, and the comment
  // line is dropped.
  EXPECT_EQ(ini.ToText(),
            "[Paths]\nBundles = Bundles\nExt = .ab\next = lower\n\n[Lua]\nPath = (a/.*)|(b)\n");
  EXPECT_EQ(*ini.Find("Paths")->Find("Ext"), ".ab");
  EXPECT_EQ(ini.Find("Paths")->Find("Path"), nullptr);
  EXPECT_EQ(ini.Find("paths"), nullptr);
}

TEST(IniFile, NamesAFaultyLine) {
  EXPECT_THAT([] { IniFile::Parse("[A]\n\nno value\n"); }, ThrowsWith("line 3"));
  EXPECT_THAT([] { IniFile::Parse("[A]\nkey=" + std::string(300, '=')); }, ThrowsWith("line 2"));
}

TEST(TableFile, SplitsAtEveryKindOfLineEndAndKeepsBlankLines) {
  const auto file = TableFile::Parse("\xEF\xBB\xBFid\tname\r\nint\r1\t a \t\n\n2\tb\r\n", "x.k");
  EXPECT_THAT(file.columnNames, ElementsAre("id", "name"));
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_THAT(file.rows[0].cells, ElementsAre("1", " a ", ""));
  EXPECT_THAT(file.rows[1].cells, ElementsAre(""));
  EXPECT_STREQ(file.CellFault(file.rows[2], 1, "is short").what(), "x.k:5:2: name is short");
  // The header has only two columns, so the fault has no column name to give.
  EXPECT_STREQ(file.CellFault(file.rows[2], 2, "is extra").what(), "x.k:5:3: is extra");

  // In the last text the blank second line counts as the meta line, whereas "id\n" alone is
  // refused below.
  for (const char* text : {"", "id\nint", "id\n\n"}) {
    EXPECT_TRUE(TableFile::Parse(text, "x.k").rows.empty());
  }
}

TEST(TableFile, RefusesAFaultyFrame) {
  const std::pair<const char*, const char*> kCases[] = {
      {"\nint\n1", "x.k:1: the header line is missing"},
      {"id\n", "x.k:2: the meta line is missing"},
      {"id\nint\tint\n", "x.k:2: the meta line has more cells"},
      {"id\nint\n7\n8\n7", "x.k:5:1: the key \"7\" is repeated"},
  };
  for (const auto& fault : kCases) {
    EXPECT_THAT([&] { TableFile::Parse(fault.first, "x.k"); }, ThrowsWith(fault.second));
  }
}

TEST(TableCell, ReadsNumbersWithAPoint) {
  EXPECT_EQ(TableCell::Int(""), 0);
  EXPECT_EQ(TableCell::Int(" +05 "), 5);
  // The last number is one more than the largest 32-bit int.
  for (const char* text : {" ", "1.0", "1,000", "0x10", "2147483648"}) {
    EXPECT_THROW(TableCell::Int(text), std::invalid_argument) << text;
  }

  EXPECT_EQ(TableCell::Float(""), 0);
  EXPECT_EQ(TableCell::Float(" -.25 "), -0.25f);
  // The comma groups digits and drops out, which leaves 1234.5 times 10.
  EXPECT_EQ(TableCell::Float("1,234.5E1"), 12345);
  for (const char* text : {" ", ",5", "1.2,5", "1.5f", "1e39", "nan", "inf"}) {
    EXPECT_THROW(TableCell::Float(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace sweetspot
