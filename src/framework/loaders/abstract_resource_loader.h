#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace sweetspot {

// A synchronous load is complete when its Load returns.
enum class LoaderMode { Async, Sync };

// Whether a request joins the loader that its type and URL already have, or gets one of its own.
enum class LoaderSharing { Shared, ForceNew };

// Turns a URL into something loaded. There is one loader for each type and URL, which counts its
// holders (see Held). One that nobody holds lingers until the next collection, and a new request
// revives it with its result. Every load ends, and every failure ends in `isOk` false.
class AbstractResourceLoader : public std::enable_shared_from_this<AbstractResourceLoader> {
 public:
  virtual ~AbstractResourceLoader() = default;

  const std::string& Url() const { return url_; }
  // A description of the result, for debugging.
  const std::string& Desc() const { return desc_; }
  // From 0 to 1.
  float Progress() const { return progress_; }
  int RefCount() const { return refCount_; }
  // Unscaled times.
  double InitTiming() const { return initTiming_; }
  double FinishTiming() const { return finishTiming_; }

  bool IsCompleted() const { return isCompleted_; }
  bool IsError() const { return isError_; }
  bool IsReadyDisposed() const { return refCount_ == 0; }
  bool IsSuccess() const { return isCompleted_ && !isError_ && !IsReadyDisposed() && !isDisposed_; }

  // Calls back when the load ends, in the order of asking, or at once if it has ended.
  void WhenFinished(std::function<void(bool isOk)> callback);
  // Disposes it now, whoever holds it. A load that is under way fails.
  void ForceDispose();

  Event<> DisposeEvent;

 protected:
  AbstractResourceLoader() = default;

  // Goes on with `step` when `other` has ended, unless this loader has ended first.
  void After(AbstractResourceLoader& other, std::function<void()> step);
  void Finish(bool hasResult);
  // Lets go of the result and of the loaders that this one holds.
  virtual void CleanUp() = 0;

  std::string desc_;
  float progress_ = 0;

 private:
  friend class LoaderRegistry;
  template <class Loader>
  friend class Held;

  // Starts the work, which ends in Finish.
  virtual void Init() = 0;

  void Start();
  void RunStep(const std::function<void()>& step);
  void Retain();
  void Release();
  void Dispose();

  std::string url_;
  std::vector<std::function<void(bool)>> afterFinishedCallbacks_;
  int refCount_ = 0;
  double initTiming_ = 0;
  double finishTiming_ = 0;
  bool isCompleted_ = false;
  bool isError_ = false;
  bool isDisposed_ = false;
};

// One holder's claim on a loader. It is released with this value.
template <class Loader>
class [[nodiscard]] Held {
 public:
  Held() = default;
  explicit Held(std::shared_ptr<Loader> loader) : loader_(std::move(loader)) { loader_->Retain(); }
  template <class Derived>
  Held(Held<Derived>&& other) noexcept : loader_(std::move(other.loader_)) {}
  Held(Held&&) noexcept = default;
  Held& operator=(Held other) noexcept {
    std::swap(loader_, other.loader_);
    return *this;
  }
  ~Held() { Release(); }

  void Release() {
    if (const auto loader = std::move(loader_)) loader->Release();
  }

  explicit operator bool() const { return loader_ != nullptr; }
  Loader& operator*() const { return *loader_; }
  Loader* operator->() const { return loader_.get(); }

 private:
  template <class Other>
  friend class Held;

  std::shared_ptr<Loader> loader_;
};

}  // namespace sweetspot
