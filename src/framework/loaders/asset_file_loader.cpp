#include "framework/loaders/asset_file_loader.h"

#include "framework/engine/app_engine.h"
#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/core/text.h"
#include "platform/core/type_name.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/package_layout.h"

namespace sweetspot {
namespace {

bool IsLoadAssetBundle() {
  return ParseInt(AppEngine::GetConfig("Varnel", "IsLoadAssetBundle").value_or("1")) != 0;
}

std::string WithoutExtension(const std::string& url) { return url.substr(0, url.rfind('.')); }

// As the engine writes an object: its name and, in brackets, its class.
std::string TextOf(const Asset& asset) {
  return fmt::format("{0} ({1})", asset.name, TypeName(typeid(asset)));
}

}  // namespace

Held<AssetFileLoader> AssetFileLoader::Load(const std::string& path, Callback callback,
                                            LoaderMode mode) {
  return AutoNew(VarnelResourceModule::GetAssetBundlePath(path), std::move(callback), mode);
}

void AssetFileLoader::Init() {
  if (!IsLoadAssetBundle()) {
    LoadBuiltIn();
    return;
  }
  bundleLoader_ = AssetBundleLoader::Load(Url(), {}, mode_);
  After(*bundleLoader_, [this] { OnBundleLoaded(); });
}

void AssetFileLoader::LoadBuiltIn() {
  const std::string path = WithoutExtension(Url());
  auto asset = BuiltIn::Load(path);
  if (!asset) Log::Error("Asset is NULL(from Resources Folder): {0}", path);
  FinishWith(std::move(asset));
}

void AssetFileLoader::OnBundleLoaded() {
  if (IsReadyDisposed() || !bundleLoader_->IsSuccess()) {
    if (!IsReadyDisposed()) {
      Log::Error("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: {0}", Url());
    }
    bundleLoader_.Release();
    OnFinish(nullptr);
    return;
  }
  auto asset = bundleLoader_->ResultObject()->Load(PackageLayout::AssetOf(Url()));
  VarnelResourceModule::LogLoadTime("AssetFileBridge", Url(), InitTiming());
  if (!asset) Log::Error("Asset is NULL: {0}", Url());
  FinishWith(std::move(asset));
}

void AssetFileLoader::FinishWith(std::shared_ptr<Asset> asset) {
  if (asset) asset->name = fmt::format("{0}~{1}", TextOf(*asset), Url());
  OnFinish(std::move(asset));
}

}  // namespace sweetspot
