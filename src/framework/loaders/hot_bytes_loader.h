#pragma once

#include <memory>
#include <string>

#include "framework/loaders/varnel_www_loader.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// The bytes of a resource file, from the package or from the persistent-data folder.
class HotBytesLoader final : public ResourceLoader<HotBytesLoader, std::shared_ptr<DataAsset>> {
 public:
  static Held<HotBytesLoader> Load(const std::string& path, LoaderMode mode,
                                   LoaderSharing sharing = LoaderSharing::Shared);

  explicit HotBytesLoader(LoaderMode mode) : mode_(mode) {}

 private:
  void Init() override;
  void DoDispose() override { wwwLoader_.Release(); }
  void OnRequestFinished();
  void FinishWith(Bytes bytes) { OnFinish(std::make_shared<DataAsset>(std::move(bytes))); }

  LoaderMode mode_;
  Held<VarnelWWWLoader> wwwLoader_;
};

}  // namespace sweetspot
