#include "framework/loaders/loader_registry.h"

#include <ranges>
#include <utility>

#include "framework/engine/app_engine.h"
#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/core/clock.h"
#include "platform/core/type_name.h"

namespace sweetspot {
namespace {

constexpr double kDebugGcInterval = 5;
constexpr double kReleaseGcInterval = 10;

}  // namespace

// The module drives the collection.
void LoaderRegistry::OnCreate() { VarnelResourceModule::Instance(); }

void LoaderRegistry::CheckGcCollect() {
  const double interval = AppEngine::IsDebugBuild() ? kDebugGcInterval : kReleaseGcInterval;
  if (lastGcTime_ && !Clock::HasReached(Clock::Time() - *lastGcTime_, interval)) return;
  DoGarbageCollect();
  lastGcTime_ = Clock::Time();
}

void LoaderRegistry::DoGarbageCollect() {
  const std::vector<LoaderPtr> unused = std::exchange(unusedLoaders_, {});
  for (const LoaderPtr& loader : std::views::reverse(unused)) {
    // A callback of an earlier one may have asked for it again.
    if (!loader->IsReadyDisposed()) continue;
    try {
      loader->Dispose();
    } catch (const std::exception& error) {
      Log::LogException(error);
    }
  }
}

void LoaderRegistry::LogEmptyUrl(const std::type_info& loader) {
  Log::Error("[{0}:AutoNew]url为空", TypeName(loader));
}

LoaderRegistry::LoaderPtr LoaderRegistry::Find(std::type_index type, const std::string& url) const {
  const auto loaders = loadersPool_.find(type);
  if (loaders == loadersPool_.end()) return nullptr;
  const auto found = loaders->second.find(url);
  return found == loaders->second.end() ? nullptr : found->second;
}

int LoaderRegistry::Count(std::type_index type) const {
  const auto loaders = loadersPool_.find(type);
  return loaders == loadersPool_.end() ? 0 : static_cast<int>(loaders->second.size());
}

void LoaderRegistry::Start(const LoaderPtr& loader, const std::string& url, LoaderSharing sharing) {
  AbstractResourceLoader& started = *loader;
  if (sharing == LoaderSharing::Shared) loadersPool_[typeid(started)][url] = loader;
  started.url_ = url;
  started.Start();
}

void LoaderRegistry::Unshare(const AbstractResourceLoader& loader) {
  if (Find(typeid(loader), loader.Url()).get() == &loader) {
    loadersPool_[typeid(loader)].erase(loader.Url());
  }
}

void LoaderRegistry::Revive(const AbstractResourceLoader& loader) {
  std::erase_if(unusedLoaders_, [&](const LoaderPtr& unused) { return unused.get() == &loader; });
}

}  // namespace sweetspot
