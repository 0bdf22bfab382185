/*
 * Walks through the bundles of a finished package and loads each by itself, then loads two UI
 * packages by name.
 */
#include "framework/loaders/asset_file_loader.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/varnel_resource_module.h"
#include "support/device_test.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;
using BuiltPackage = DeviceTest;

TEST_F(BuiltPackage, EveryBundleLoadsOnItsOwnWithAllThatItRefersTo) {
  const fs::path folder = PackageFolder() / "assets/Bundles/Android";
  int bundles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".bytes") continue;
    const std::string loadPath = file.lexically_relative(folder).replace_extension();
    EXPECT_TRUE(VarnelResourceModule::LoadBundle(loadPath)->IsSuccess()) << loadPath;
    // Without this, a bundle could lean on dependencies left loaded by the one before it, which
    // would hide a missing reference.
    VarnelResourceModule::Collect();
    ++bundles;
  }
  // An empty folder would otherwise pass without one check.
  EXPECT_GT(bundles, 0);
}

TEST_F(BuiltPackage, BothUiPackagesLoad) {
  for (const char* name : {"Loading", "Common"}) {
    // This request starts the load; the one after the steps finds the cached result.
    ResManager::Inst().GetRes(name, ResLoadType::UI);
    Step(5);
    EXPECT_TRUE(ResManager::Inst().GetRes(name, ResLoadType::UI)) << name;
  }
}

}  // namespace
}  // namespace sweetspot
