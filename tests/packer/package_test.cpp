/*
 * Checks that the game can read what the packer writes, and that the packer refuses what the game
 * could not. PackInto adds the config, version and tables of a small content folder to a package,
 * finishes it and writes it to disk, where the game's own loaders pick it up. Bad assets are
 * refused as they are added, missing references only in PackInto, and faulty texts by the step
 * that reads them.
 */
#include "packer/package.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "framework/engine/app_engine.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/setting_module.h"
#include "packer/content_fault.h"
#include "packer/plain_files.h"
#include "platform/device/image_codec.h"
#include "platform/io/files.h"
#include "platform/scene/drawing/material.h"
#include "platform/scene/scene_object.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Packing : public OwnPackageTest {
 protected:
  // These sources are valid, so a test that spoils one file knows where the fault comes from. A
  // table has its column names in the first row, their types in the second and data from the third
  // on.
  Packing() {
    Write(sources / "app_configs.ini", "[Game]\nName = Test\n");
    Write(sources / "version.xml", R"(<Upgrade app_version="1.0" res_version="2"/>)");
    Write(sources / "tables/ball.k", "id\tname\nint\tstring\n1\twhite\n");
  }

  void PackInto(Package package) {
    const ContentFolder content(sources.Path());
    for (const auto step : {PackAppConfigs, PackVersion, PackTables}) step(content, package);
    WritePackage(std::move(package).Finish(), ownPackage.Path());
  }

  static TemplateData DrawnWith(const AssetRef& material) {
    NodeData root{.name = "Ball"};
    root.meshViews.push_back({.material = material});
    return {.nodes = {root}};
  }

  TempFolder sources;
};

TEST_F(Packing, GameLoadsWhatThePackerWrites) {
  Package package;
  package.Add("Ball/White.prefab",
              DrawnWith(package.Add("Shared/Leather.mat", MaterialData{.floats = {{"shine", 3}}})));
  PackInto(std::move(package));

  EXPECT_EQ(AppEngine::GetConfig("Game", "Name"), "Test");
  EXPECT_EQ(SettingModule::Get("ball.k")->rows.size(), 1u);
  ResManager::Inst().GetRes("Ball/White", ResLoadType::AB);
  Step(3);
  const SceneObject& ball = ResManager::Inst().GetNewPrefabGO("Ball/White", ResLoadType::AB);
  // The fallback 0 differs from the packed 3, so a lost value cannot pass for the right one.
  EXPECT_EQ(ball.Get<MeshView>().SharedMaterial()->FloatOr("shine", 0), 3);
}

// The stale file is not in the new package, so writing the package removes it along with its
// emptied folders. The md5 is the well-known one of the text abc.
TEST_F(Packing, IndexListsTheFilesAndStaleOnesGo) {
  Write(AssetFile("Old/Deep/stale.k"), "stale");
  Package package;
  package.AddFile("Bin/a.bin", ToBytes("abc"));
  PackInto(std::move(package));

  EXPECT_FALSE(std::filesystem::exists(AssetFile("Old")));
  EXPECT_THAT(Files::ReadText(AssetFile("res_index.xml")),
              HasSubstr(R"(file="Bin/a.bin" size="3" md5="900150983cd24fb0d6963f7d28e17f72")"));
}

// Names are compared in lower case, so BALL.prefab clashes with Ball.prefab. A missing material is
// accepted by Add, since it could still be added later, and is refused in PackInto.
TEST_F(Packing, ClashingAndDanglingBundlesAreRefused) {
  Package package;
  package.Add("Ball.prefab", DrawnWith(Package::RefTo("Nothing.mat")));
  EXPECT_THROW(package.Add("BALL.prefab", DrawnWith({})), std::invalid_argument);
  EXPECT_THAT([&] { PackInto(std::move(package)); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("nothing.mat")));
}

// Only a faulty step of the packer would hand these over.
TEST_F(Packing, WhatTheGameCannotReadIsRefusedByBundleAndAsset) {
  const Bytes png = EncodePng({2, 1, Bytes(8, 255)});
  NodeData far{.name = "Ball", .position = Vec3(0, 1e38f, 0)};
  // Each case fails inside Add, before anything is written. The second picture decodes well but is
  // 2 wide where 3 is claimed, and 1e38 is finite, so numbers are held to a range and not just
  // checked for nan.
  const std::pair<std::function<void(Package&)>, const char*> cases[] = {
      {[&](Package& package) {
         package.Add("FUI/A_atlas0.png", TextureData{2, 1, false, Bytes{1, 2}});
       },
       "Bundles/Android/fui/a_atlas0.png.bytes: the asset a_atlas0.png is a picture that cannot "
       "be decoded"},
      {[&](Package& package) {
         package.Add("FUI/A_atlas0.png", TextureData{3, 1, false, png});
       },
       "the asset a_atlas0.png is a picture of 2x1, not 3x1"},
      {[&](Package& package) { package.Add("Ball/Far.prefab", TemplateData{.nodes = {far}}); },
       "Bundles/Android/ball/far.prefab.bytes: the asset far.prefab holds the number 1e+38"},
      {[](Package& package) {
         package.Add("Shared/Odd.mat",
                     MaterialData{.floats = {{"shine", std::numeric_limits<float>::quiet_NaN()}}});
       },
       "the asset odd.mat holds the number nan"},
  };
  for (const auto& [add, fault] : cases) {
    Package package;
    EXPECT_THAT([&] { add(package); }, ThrowsMessage<std::invalid_argument>(HasSubstr(fault)));
  }
}

TEST_F(Packing, FaultyTextsAreRefusedByFileAndPlace) {
  // The order matters, because a spoiled file stays in the folder for the next cases. PackInto
  // reads the config first, then the version, then the tables, so going backwards lets each new
  // fault be met before the older ones. The place 3:3 is the third row and the third cell, which
  // that row lacks.
  const struct {
    const char* file;
    const char* text;
    const char* fault;
  } cases[] = {
      {"tables/ball.k", "id\tname\tsize\nint\tstring\tint\n1\twhite\n", "tables/ball.k:3:3: "},
      {"version.xml", R"(<Upgrade app_version="1.x"/>)", "version.xml:/Upgrade/@app_version: "},
      {"app_configs.ini", "[Game", "app_configs.ini: "},
  };
  for (const auto& faulty : cases) {
    Write(sources / faulty.file, faulty.text);
    EXPECT_THAT([&] { PackInto({}); }, ThrowsMessage<ContentFault>(StartsWith(faulty.fault)));
  }
}

}  // namespace
}  // namespace sweetspot
