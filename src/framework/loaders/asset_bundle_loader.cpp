#include "framework/loaders/asset_bundle_loader.h"

#include "framework/debuger.h"
#include "framework/resources/file_name_map.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/core/text.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/bundle_manifest.h"
#include "platform/scene/assets/package_layout.h"

namespace sweetspot {
namespace {

struct BundleCatalog {
  std::shared_ptr<BundleManifest> manifest;
  Event<AssetBundleLoader&> newLoader;
  Event<AssetBundleLoader&> unreadable;
};

const BundleManifest& Manifest() {
  std::shared_ptr<BundleManifest>& manifest = Runtime::Get<BundleCatalog>().manifest;
  if (manifest) return *manifest;
  const std::string path = MapFileName(VarnelResourceModule::BundlesPathRelative() +
                                       std::string(VarnelResourceModule::BuildPlatformName));
  const auto file = HotBytesLoader::Load(path, LoaderMode::Sync);
  const auto bundle = file->IsSuccess()
                          ? Bundle::FromMemory(SharedBytes(file->ResultObject()->SharedContent()),
                                               std::string(PackageLayout::kPlatform))
                          : nullptr;
  if (bundle) manifest = bundle->Load<BundleManifest>(PackageLayout::kManifestAsset);
  Debuger::Assert(manifest, "No bundle manifest in {0}", path);
  return *manifest;
}

}  // namespace

std::shared_ptr<Bundle> VarnelAssetBundleParser::Parse(
    const std::string& relativePath, const std::shared_ptr<const Bytes>& bytes) const {
  if (BundleBytesFilter) {
    return Bundle::FromMemory(BundleBytesFilter(relativePath, *bytes), relativePath);
  }
  return Bundle::FromMemory(SharedBytes(bytes), relativePath);
}

Held<AssetBundleLoader> AssetBundleLoader::Load(const std::string& url, Callback callback,
                                                LoaderMode mode) {
  return AutoNew(ToLower(url), std::move(callback), mode);
}

Event<AssetBundleLoader&>& AssetBundleLoader::NewAssetBundleLoaderEvent() {
  return Runtime::Get<BundleCatalog>().newLoader;
}

Event<AssetBundleLoader&>& AssetBundleLoader::AssetBundlerLoaderErrorEvent() {
  return Runtime::Get<BundleCatalog>().unreadable;
}

void AssetBundleLoader::Init() {
  const BundleManifest& manifest = Manifest();
  relativeResourceUrl_ = ToLower(MapFileName(Url()));
  NewAssetBundleLoaderEvent().Raise(*this);
  VarnelResourceModule::LogRequest("AssetBundle", relativeResourceUrl_);
  for (const std::string& dependency : manifest.AllDependencies(relativeResourceUrl_)) {
    depLoaders_.push_back(Load(dependency, {}, mode_));
  }
  AwaitDependency(0);
}

void AssetBundleLoader::DoDispose() {
  bytesLoader_.Release();
  depLoaders_.clear();
}

void AssetBundleLoader::AwaitDependency(std::size_t index) {
  if (index == depLoaders_.size()) {
    ReadFile();
  } else {
    After(*depLoaders_[index], [this, index] { AwaitDependency(index + 1); });
  }
}

void AssetBundleLoader::ReadFile() {
  bytesLoader_ = HotBytesLoader::Load(
      VarnelResourceModule::BundlesPathRelative() + relativeResourceUrl_, mode_);
  After(*bytesLoader_, [this] { OnFileRead(); });
}

void AssetBundleLoader::OnFileRead() {
  const std::shared_ptr<DataAsset> file = bytesLoader_->ResultObject();
  bytesLoader_.Release();
  if (!file) {
    AssetBundlerLoaderErrorEvent().Raise(*this);
    Log::Error("[AssetBundleLoader]Error Load Bytes AssetBundle: {0}", relativeResourceUrl_);
    OnFinish(nullptr);
    return;
  }
  if (IsReadyDisposed()) {
    OnFinish(nullptr);
    return;
  }
  auto bundle = VarnelAssetBundleParser::Inst().Parse(relativeResourceUrl_, file->SharedContent());
  if (!bundle) Log::Error("[AssetBundleLoader]Not a bundle: {0}", relativeResourceUrl_);
  OnFinish(std::move(bundle));
}

}  // namespace sweetspot
