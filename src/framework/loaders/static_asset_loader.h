#pragma once

#include <string>

#include "framework/loaders/asset_file_loader.h"
#include "platform/core/handle.h"

namespace sweetspot {

class SceneObject;
class Template;

// One copy in the scene of the template at a load path. It is destroyed with the loader.
class StaticAssetLoader final : public ResourceLoader<StaticAssetLoader, Handle<SceneObject>> {
 public:
  static Held<StaticAssetLoader> Load(const std::string& url, Callback callback = {},
                                      LoaderMode mode = LoaderMode::Async);

  explicit StaticAssetLoader(LoaderMode mode) : mode_(mode) {}

  Handle<SceneObject> TheAsset() const { return ResultObject(); }
  // What the copy was made of; null unless the load has succeeded.
  std::shared_ptr<const Template> Original() const;

 private:
  void Init() override;
  void DoDispose() override;
  void OnAssetLoaded();

  LoaderMode mode_;
  Held<AssetFileLoader> assetFileLoader_;
};

}  // namespace sweetspot
