#pragma once

#include <memory>
#include <string>

#include "framework/loaders/asset_bundle_loader.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// The asset at a load path: "Effect/Spark.prefab" is the asset "spark.prefab" of the bundle
// "effect/spark.prefab.bytes".
class AssetFileLoader final : public ResourceLoader<AssetFileLoader, std::shared_ptr<Asset>> {
 public:
  static Held<AssetFileLoader> Load(const std::string& path, Callback callback = {},
                                    LoaderMode mode = LoaderMode::Async);

  explicit AssetFileLoader(LoaderMode mode) : mode_(mode) {}

 private:
  void Init() override;
  void DoDispose() override { bundleLoader_.Release(); }
  void LoadBuiltIn();
  void OnBundleLoaded();
  void FinishWith(std::shared_ptr<Asset> asset);

  LoaderMode mode_;
  Held<AssetBundleLoader> bundleLoader_;
};

}  // namespace sweetspot
