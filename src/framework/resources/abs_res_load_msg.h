#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/loaders/abstract_resource_loader.h"
#include "framework/resources/need_resource.h"

namespace sweetspot {

// A load with its requesters. Once it has succeeded it is the cache's entry, and holds the loader
// until it is disposed.
class AbsResLoadMsg : public IResLoadMsg, public std::enable_shared_from_this<AbsResLoadMsg> {
 public:
  void Address(ResLoadType type, std::string url, std::string loadUrl);
  // A requester that asks twice is told once.
  void AddSameNeedResource(NeedResourcePtr needResource);
  // Ends, at once or later, in OnLoadComplete.
  virtual void StartLoad() = 0;
  virtual void Dispose() { resourceLoader_.Release(); }

  const std::string& URL() const override { return url_; }
  const std::string& LoadURL() const override { return loadUrl_; }
  ResLoadType Type() const override { return type_; }
  const std::shared_ptr<Asset>& Resource() const override { return resource_; }

 protected:
  // Lets the next load start, caches the resource if there is one, and tells the requesters.
  void OnLoadComplete(bool isOk, std::shared_ptr<Asset> resource);
  // Goes on with `step` when the loader has ended, unless this message is gone by then.
  void After(AbstractResourceLoader& loader, std::function<void(bool isOk)> step);

  // Holds the loader and completes with its result.
  template <class Loader>
  void CompleteWith(Held<Loader> held) {
    Loader& loader = *held;
    resourceLoader_ = std::move(held);
    After(loader, [this, &loader](bool isOk) { OnLoadComplete(isOk, loader.ResultObject()); });
  }

  std::string url_;

 private:
  ResLoadType type_ = ResLoadType::AB;
  std::string loadUrl_;
  std::shared_ptr<Asset> resource_;
  std::vector<NeedResourcePtr> requesters_;
  Held<AbstractResourceLoader> resourceLoader_;
};

}  // namespace sweetspot
