#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/text.h"
#include "platform/device/image_codec.h"
#include "platform/scene/assets/bundle_manifest.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/template_data.h"
#include "platform/scene/drawing/texture.h"
#include "support/device_test.h"

namespace sweetspot {

// A test on a small application package that it writes itself, before its first load.
class OwnPackageTest : public DeviceTest {
 protected:
  OwnPackageTest() : DeviceTest(OnOwnPackage()) {}

  static void Write(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  std::filesystem::path AssetFile(const std::string& path) const {
    return ownPackage / "assets" / path;
  }
  std::filesystem::path BundleFile(const std::string& bundle) const {
    return AssetFile("Bundles/Android/" + bundle);
  }

  // Writes the bundle for that load path, and the manifest anew.
  template <class Data>
  AssetRef Pack(const std::string& loadPath, const Data& data) {
    const AssetRef where{ToLower(loadPath) + ".bytes",
                         ToLower(std::filesystem::path(loadPath).filename().string())};
    BundleWriter bundle(where.bundle);
    bundle.Add(where.name, data);
    Write(BundleFile(where.bundle), AsText(bundle.Finish()));

    manifest_.dependencies[where.bundle] = bundle.Dependencies();
    BundleWriter manifest("Android");
    manifest.Add("AssetBundleManifest", manifest_);
    Write(BundleFile("Android"), AsText(manifest.Finish()));
    return where;
  }

  AssetRef PackTexture(const std::string& loadPath) {
    return Pack(loadPath, TextureData{2, 1, false, EncodePng({2, 1, Bytes(8, 255)})});
  }

  // The template `name`.prefab: one object, drawn with the material.
  AssetRef PackTemplate(const std::string& name, const AssetRef& material = {}) {
    NodeData root{.name = name};
    root.meshViews.push_back({.material = material});
    return Pack(name + ".prefab", TemplateData{.nodes = {root}});
  }

  // A material that depends on a texture.
  AssetRef PackLeather() {
    return Pack("Shared/Leather.mat",
                MaterialData{.textures = {{"_MainTex", PackTexture("Shared/Seams.png")}}});
  }

 private:
  ManifestData manifest_;
};

}  // namespace sweetspot
