#include "framework/loaders/static_asset_loader.h"

#include "framework/log.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

Held<StaticAssetLoader> StaticAssetLoader::Load(const std::string& url, Callback callback,
                                                LoaderMode mode) {
  return AutoNew(url, std::move(callback), mode);
}

std::shared_ptr<const Template> StaticAssetLoader::Original() const {
  if (!assetFileLoader_) return nullptr;
  return std::dynamic_pointer_cast<Template>(assetFileLoader_->ResultObject());
}

void StaticAssetLoader::Init() {
  if (Url().empty()) Log::Error("StaticAssetLoader 空资源路径!");
  assetFileLoader_ = AssetFileLoader::Load(Url(), {}, mode_);
  After(*assetFileLoader_, [this] { OnAssetLoaded(); });
}

void StaticAssetLoader::DoDispose() {
  if (const auto copy = TheAsset()) copy->Destroy();
  assetFileLoader_.Release();
}

void StaticAssetLoader::OnAssetLoaded() {
  const auto original = Original();
  OnFinish(original && !IsReadyDisposed() ? &original->Instantiate() : nullptr);
}

}  // namespace sweetspot
