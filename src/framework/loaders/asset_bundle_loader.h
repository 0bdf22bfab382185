#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/loaders/hot_bytes_loader.h"
#include "framework/singleton.h"

namespace sweetspot {

class Bundle;

// Makes bundles of their files' bytes.
class VarnelAssetBundleParser : public Singleton<VarnelAssetBundleParser> {
 public:
  // Null when the bytes are no bundle. The bundle's pictures and sounds may keep them.
  std::shared_ptr<Bundle> Parse(const std::string& relativePath,
                                const std::shared_ptr<const Bytes>& bytes) const;

  // When it is set, every bundle's bytes pass through it first.
  std::function<Bytes(const std::string& relativePath, const Bytes& bytes)> BundleBytesFilter;
};

// A bundle, after the bundles that it depends on. It holds those for as long as it lives; one that
// fails does not stop it.
class AssetBundleLoader final : public ResourceLoader<AssetBundleLoader, std::shared_ptr<Bundle>> {
 public:
  // `url` is relative to the folder of the bundles, in any letter case.
  static Held<AssetBundleLoader> Load(const std::string& url, Callback callback = {},
                                      LoaderMode mode = LoaderMode::Async);
  // Raised for each new loader, and for each whose file cannot be read.
  static Event<AssetBundleLoader&>& NewAssetBundleLoaderEvent();
  static Event<AssetBundleLoader&>& AssetBundlerLoaderErrorEvent();

  explicit AssetBundleLoader(LoaderMode mode) : mode_(mode) {}

 private:
  void Init() override;
  void DoDispose() override;
  void AwaitDependency(std::size_t index);
  void ReadFile();
  void OnFileRead();

  LoaderMode mode_;
  std::string relativeResourceUrl_;
  std::vector<Held<AssetBundleLoader>> depLoaders_;
  Held<HotBytesLoader> bytesLoader_;
};

}  // namespace sweetspot
