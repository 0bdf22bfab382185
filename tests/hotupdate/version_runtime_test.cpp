/*
 * Checks how the map from resource names to md5s is filled, and how md5 file names and dotted
 * versions are read. Index files are written to the data folder or the package, loaded through
 * VersionRuntime and compared with DictMD5. The local index is tried first, with the edits of its
 * journal on top, and the built-in one serves when the local one cannot be used. The loads of a
 * test share one map, so its later steps build on what earlier ones left there.
 */
#include "hotupdate/version_runtime.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/resources/varnel_resource_module.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/version_def.h"
#include "support/own_package_test.h"
#include "support/step_until.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::Pair;

class NameMap : public OwnPackageTest {
 protected:
  static void WriteIndex(const std::filesystem::path& file, const std::string& entries) {
    Write(file, "<Root><Resources>" + entries + "</Resources></Root>");
  }

  const std::filesystem::path local = dataFolder / "Upgrade/cri.xml";
  const std::filesystem::path builtIn = AssetFile("res_index.xml");
};

// Find only looks, so it stays null until the lookup in ContainsResourceUrl has the provided map
// made.
TEST_F(NameMap, FirstLookupMakesTheMapWhichNeedsNoIndex) {
  Runtime::Provide<IFileNameMap, VersionFileNameMap>();
  Write(AssetFile("a.txt"), "a");
  EXPECT_FALSE(Runtime::Find<VersionRuntime>());
  EXPECT_TRUE(VarnelResourceModule::ContainsResourceUrl("a.txt"));
  ASSERT_TRUE(Runtime::Find<VersionRuntime>());
  EXPECT_FALSE(VersionRuntime::Inst().IsMD5ResAvailable());
}

TEST_F(NameMap, LocalIndexComesFirstUnlessItIsUnreadable) {
  WriteIndex(builtIn, R"(<Res file="a" md5="packed"/>)");
  WriteIndex(local, R"(<Res file="a" md5="1"/><Res file="b"/><Res file="a" md5="2"/>)");
  VersionRuntime& map = VersionRuntime::Inst();
  // Of two entries for one file the last wins, and an entry without an md5 is kept with an empty
  // one.
  EXPECT_THAT(map.DictMD5(), ElementsAre(Pair("a", "2"), Pair("b", "")));
  EXPECT_EQ(map.GetMD5Filename("a"), "a");

  Write(local, "<Root><Resour");
  EXPECT_TRUE(map.LoadResIndex());
  EXPECT_EQ(errors.Take("cri.xml"), 1);

  // The local index is ours, and has bounds of its own, above the server's.
  DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  // The local text is 98 bytes long and the built-in one 64, so a bound of 80 tells them apart: as
  // indexBytes it leaves the local index alone, as localIndexBytes it turns it down.
  limits.indexBytes = 80;
  WriteIndex(local, R"(<Res file="a" md5="1"/><Res file="b" md5="from a long index"/>)");
  EXPECT_TRUE(map.LoadResIndex());
  EXPECT_EQ(map.DictMD5().size(), 2u);
  limits.localIndexBytes = 80;
  EXPECT_TRUE(map.LoadResIndex());
  EXPECT_EQ(errors.Take("larger than 80 bytes"), 1);
  EXPECT_THAT(map.DictMD5(), ElementsAre(Pair("a", "packed")));
  Write(local, "<Root/>");
  EXPECT_TRUE(map.LoadResIndex());
  EXPECT_EQ(errors.Take("is no resource index"), 1);

  std::filesystem::remove(local);
  std::filesystem::remove(builtIn);
  // With neither index there the load fails, but the map keeps what the last good load gave it.
  EXPECT_FALSE(map.LoadResIndex());
  EXPECT_THAT(map.DictMD5(), ElementsAre(Pair("a", "packed")));
}

// An edit that a run which ended while writing it cut short is passed over, and so is a line that
// names a file as no server's index may, or one whose file is not in place with its size.
TEST_F(NameMap, LocalIndexIsReadWithTheEditsOfItsJournalThatAreOurs) {
  const std::string one(32, '1'), two(32, '2'), three(32, '3');
  WriteIndex(local, fmt::format(R"(<Res file="a" md5="{0}"/><Res file="b" md5="{0}"/>)", one));
  for (const std::string& name : {"a_" + two, "b_" + two, "c_" + three})
    Write(dataFolder / name, "x");
  // Two edits count, a to two and c to three. Of the others, b_ with two holds 1 byte and not 2,
  // and there is no a_ with three. The last line would be a valid edit of b, so only its missing
  // line end keeps b at one.
  Write(local.string() + ".journal",
        fmt::format("put\ta\t1\t{1}\nput\t../x\t1\t{1}\nput\tb\t1\tbad\nput\tb\t2\t{1}\n"
                    "put\ta\t1\t{2}\nmark\tc\t1\t{2}\nput\tc\t1\t{2}\nunmark\nput\tb\t1\t{1}",
                    one, two, three));
  const auto expected = ElementsAre(Pair("a", two), Pair("b", one), Pair("c", three));

  // Read on a worker, which makes the map, as the first lookup would.
  RoutineHost host;
  const RoutineHandle loading = host.Start(VersionRuntime::LoadResIndexOnWorker());
  StepUntil([&] { return !loading.IsRunning(); });
  EXPECT_THAT(VersionRuntime::Inst().DictMD5(), expected);
  EXPECT_TRUE(VersionRuntime::Inst().LoadResIndex());
  EXPECT_THAT(VersionRuntime::Inst().DictMD5(), expected);
}

TEST(Md5FileName, EndsInAnUnderscoreAndThirtyTwoCharacters) {
  const std::string suffix(32, 'z');
  EXPECT_EQ(VersionDef::GetMD5SuffixFromFileName("a_b_" + suffix), suffix);
  // The last name does have an underscore before its final 32 characters, but they start with
  // another one, which leaves 31 for the suffix.
  for (const std::string& name :
       {suffix, "a" + suffix, "a_z" + suffix, "aa_" + suffix.substr(1), "a__" + suffix.substr(1)}) {
    EXPECT_FALSE(VersionDef::IsMD5FileName(name)) << name;
  }
}

TEST(DottedVersion, ComparesPartByPart) {
  // Parts left out at the end count as 0, and parts compare as numbers, so 10 is above 9.
  EXPECT_EQ(CVersion("1.2"), CVersion("1.2.0"));
  EXPECT_LT(CVersion("1.9.9"), CVersion("1.10"));
  EXPECT_GT(CVersion("0.0.1"), CVersion());
  // Compare gives -1 when its first version is the higher one.
  EXPECT_EQ(CVersion::Compare(CVersion("2.0"), CVersion("1.9")), -1);
  EXPECT_THROW(CVersion("1..2"), std::invalid_argument);
}

}  // namespace
}  // namespace sweetspot
