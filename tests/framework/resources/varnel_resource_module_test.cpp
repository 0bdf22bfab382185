/*
 * Checks where resources are read from: the data folder or the package, in an order that can be
 * switched, and under names that a file name map may replace. It also covers SettingModule, which
 * parses tables from packaged files and can answer from its cache.
 */
#include "framework/resources/varnel_resource_module.h"

#include "framework/loaders/hot_bytes_loader.h"
#include "framework/resources/file_name_map.h"
#include "framework/resources/setting_module.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using Module = VarnelResourceModule;
using ResourceModule = OwnPackageTest;

TEST_F(ResourceModule, PersistentCopyWinsUntilThePackageComesFirst) {
  Write(AssetFile("a.txt"), "packed");
  Write(dataFolder / "a.txt", "downloaded");
  const auto read = [](LoaderMode mode) {
    // ForceNew gives each read a loader of its own; a shared one could return the text of the read
    // before. The two steps serve the asynchronous mode.
    const auto loader = HotBytesLoader::Load("a.txt", mode, LoaderSharing::ForceNew);
    Step(2);
    return std::string(loader->ResultObject()->Text());
  };
  EXPECT_EQ(read(LoaderMode::Sync), "downloaded");
  EXPECT_EQ(read(LoaderMode::Async), "downloaded");

  Module::SetResourcePathPriorityType(VarnelResourcePathPriorityType::InAppPathPriority);
  EXPECT_EQ(read(LoaderMode::Sync), "packed");
  EXPECT_EQ(read(LoaderMode::Async), "packed");
  const std::string inPackage = ownPackage.Path().string() + "!/assets/a.txt";
  EXPECT_EQ(Module::GetResourceFullPath("a.txt", false).fullPath, inPackage);
  EXPECT_EQ(Module::GetResourceFullPath("a.txt", true).fullPath, "jar:file://" + inPackage);

  std::filesystem::remove(AssetFile("a.txt"));
  // The copy in the data folder is still there, so it is not consulted once the package comes
  // first.
  EXPECT_FALSE(Module::ContainsResourceUrl("a.txt"));
}

TEST_F(ResourceModule, NamesPassThroughTheMap) {
  struct Renaming : IFileNameMap {
    std::string GetMD5Filename(std::string_view path) override {
      return path == "a.txt" ? "a.txt_1" : std::string(path);
    }
  };
  Runtime::Provide<IFileNameMap, Renaming>();
  Write(AssetFile("a.txt_1"), "renamed");
  // The package holds no a.txt, so success depends on the map.
  const auto loader = HotBytesLoader::Load("a.txt", LoaderMode::Sync);
  ASSERT_TRUE(loader->IsSuccess());
  EXPECT_EQ(loader->ResultObject()->Text(), "renamed");
}

TEST_F(ResourceModule, SettingsAreReadAnewUnlessTheCacheIsAskedFor) {
  Write(AssetFile("Setting/x.k"), "id\nint\n1\n");
  // Two heading lines precede the data, which makes one row here and two after the rewrite.
  EXPECT_EQ(SettingModule::Get("x.k", false)->rows.size(), 1u);
  Write(AssetFile("Setting/x.k"), "id\nint\n1\n2\n");
  EXPECT_EQ(SettingModule::Get("x.k", false)->rows.size(), 2u);
  std::filesystem::remove(AssetFile("Setting/x.k"));
  EXPECT_EQ(SettingModule::Get("x.k", true)->rows.size(), 2u);

  // A fresh read of the deleted file gives null and logs the three messages below, whereas the
  // cached table did not need the file.
  EXPECT_FALSE(SettingModule::Get("x.k", false));
  EXPECT_EQ(errors.Take("配置报错，位置：x.k"), 1);
  EXPECT_EQ(errors.Take("Assert Failed! "), 1);
  EXPECT_EQ(errors.Take("[Not Found]"), 1);
}

}  // namespace
}  // namespace sweetspot
