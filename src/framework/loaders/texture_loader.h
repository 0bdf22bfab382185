#pragma once

#include <memory>
#include <string>

#include "framework/loaders/asset_file_loader.h"

namespace sweetspot {

class Texture;

// The texture at a load path.
class TextureLoader final : public ResourceLoader<TextureLoader, std::shared_ptr<Texture>> {
 public:
  static Held<TextureLoader> Load(const std::string& path, Callback callback = {});

 private:
  void Init() override;
  void DoDispose() override { assetFileBridge_.Release(); }
  void OnAssetLoaded();

  Held<AssetFileLoader> assetFileBridge_;
};

}  // namespace sweetspot
