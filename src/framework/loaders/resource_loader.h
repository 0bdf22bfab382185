#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/loaders/abstract_resource_loader.h"
#include "framework/loaders/loader_registry.h"

namespace sweetspot {

// The base of the loader `Self`, whose `Result` is a pointer or a handle.
template <class Self, class Result>
class ResourceLoader : public AbstractResourceLoader {
 public:
  // The result is empty unless `isOk`.
  using Callback = std::function<void(bool isOk, Result result)>;

  // Empty until the load has succeeded.
  const Result& ResultObject() const { return result_; }

  void AddCallback(Callback callback) {
    if (!callback) return;
    WhenFinished([this, callback = std::move(callback)](bool isOk) {
      callback(isOk, isOk ? result_ : Result());
    });
  }

 protected:
  // The shared loader for the URL. `args` count only for the request that makes it.
  template <class... Args>
  static Held<Self> AutoNew(const std::string& url, Callback callback, const Args&... args) {
    Held<Self> loader = LoaderRegistry::Inst().AutoNew<Self>(url, LoaderSharing::Shared, args...);
    loader->AddCallback(std::move(callback));
    return loader;
  }

  // An empty result is a failure.
  void OnFinish(Result result) {
    result_ = std::move(result);
    Finish(static_cast<bool>(result_));
  }

 private:
  // Lets go of whatever the loader holds beside its result.
  virtual void DoDispose() = 0;

  void CleanUp() final {
    DoDispose();
    result_ = Result();
  }

  Result result_{};
};

}  // namespace sweetspot
