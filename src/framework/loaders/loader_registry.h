#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/loaders/abstract_resource_loader.h"
#include "framework/singleton.h"

namespace sweetspot {

// Shares the loaders by type and URL, and disposes those that nobody holds.
class LoaderRegistry : public Singleton<LoaderRegistry> {
 public:
  void OnCreate();

  // The loader for the URL. A new one is made from `args` and started. An empty URL is an error
  // in the log on every request, and the request goes on with it.
  template <class Loader, class... Args>
  Held<Loader> AutoNew(const std::string& url, LoaderSharing sharing, const Args&... args) {
    if (url.empty()) LogEmptyUrl(typeid(Loader));
    if (const auto known = Find(typeid(Loader), url); known && sharing == LoaderSharing::Shared) {
      return Held(std::static_pointer_cast<Loader>(known));
    }
    const auto loader = std::make_shared<Loader>(args...);
    Held held(loader);
    Start(loader, url, sharing);
    return held;
  }

  // The number of shared loaders of that type, and of the holders of one.
  template <class Loader>
  int GetCount() const {
    return Count(typeid(Loader));
  }
  template <class Loader>
  int GetRefCount(const std::string& url) const {
    const auto loader = Find(typeid(Loader), url);
    return loader ? loader->RefCount() : 0;
  }

  // Collects if the last time was long enough ago on the scaled clock.
  void CheckGcCollect();
  // Disposes the loaders that nobody holds, newest first. Those that they held wait for the next.
  // A clean-up that throws is logged, and the others are disposed all the same.
  void DoGarbageCollect();
  bool HasUnusedLoaders() const { return !unusedLoaders_.empty(); }

 private:
  friend class AbstractResourceLoader;
  using LoaderPtr = std::shared_ptr<AbstractResourceLoader>;

  static void LogEmptyUrl(const std::type_info& loader);
  LoaderPtr Find(std::type_index type, const std::string& url) const;
  int Count(std::type_index type) const;
  void Start(const LoaderPtr& loader, const std::string& url, LoaderSharing sharing);
  void Unshare(const AbstractResourceLoader& loader);
  void MarkUnused(LoaderPtr loader) { unusedLoaders_.push_back(std::move(loader)); }
  void Revive(const AbstractResourceLoader& loader);

  std::map<std::type_index, std::map<std::string, LoaderPtr>> loadersPool_;
  std::vector<LoaderPtr> unusedLoaders_;
  std::optional<double> lastGcTime_;
};

}  // namespace sweetspot
