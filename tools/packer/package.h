#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/assets/asset.h"
#include "platform/scene/assets/bundle_manifest.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

// The files of a package by their paths under assets/.
using PackageFiles = std::map<std::string, Bytes>;

// The application package as the packer's steps fill it. `Data` is whatever a BundleWriter takes:
// TemplateData, MaterialData, TextureData, SoundData or plain bytes. A path given twice throws.
class Package {
 public:
  Package();

  // How other assets refer to the one at a load path: "Effect/Spark.prefab" is the asset
  // "spark.prefab" of the bundle "effect/spark.prefab.bytes".
  static AssetRef RefTo(std::string_view loadPath);

  // A bundle of one asset, which the game loads by `loadPath`. It depends on the bundles that the
  // asset refers to. What the game would refuse to read, such as a number beyond its bounds or a
  // picture that cannot be decoded, throws std::invalid_argument naming the bundle's file and the
  // asset.
  template <class Data>
  AssetRef Add(std::string_view loadPath, const Data& data) {
    const AssetRef reference = RefTo(loadPath);
    BundleWriter bundle(reference.bundle);
    try {
      bundle.Add(reference.name, data);
    } catch (const std::runtime_error& fault) {
      Refuse(reference, fault.what());
    }
    if constexpr (std::is_same_v<Data, TextureData>) CheckPicture(reference, data);
    AddBundle(reference.bundle, bundle);
    return reference;
  }
  bool Has(std::string_view loadPath) const;
  // The bundle of the asset at that load path, as the package will hold it. Throws when there is
  // none.
  const Bytes& BundleWith(std::string_view loadPath) const;

  // A resource that comes with the program: BuiltIn::Load(path).
  template <class Data>
  void AddBuiltIn(const std::string& path, const Data& data) {
    builtIn_.Add(path, data);
  }

  // A plain file at that path under assets/.
  void AddFile(const std::string& path, Bytes content);

  // All files, with the manifest, the built-in resources and the resource index. Throws when a
  // bundle depends on one that was never added.
  PackageFiles Finish() &&;

 private:
  [[noreturn]] static void Refuse(const AssetRef& reference, std::string_view problem);
  // Decoded whole, since the start checks only the chunks of a picture.
  static void CheckPicture(const AssetRef& reference, const TextureData& picture);
  void AddBundle(const std::string& name, const BundleWriter& bundle);
  void AddManifest();

  PackageFiles files_;
  ManifestData manifest_;
  BundleWriter builtIn_;
};

// Makes the folder's assets/ hold these files and no others. Unchanged files are left alone.
void WritePackage(const PackageFiles& files, const std::string& folder);

}  // namespace sweetspot
