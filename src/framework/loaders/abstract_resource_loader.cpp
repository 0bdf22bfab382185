/*
 * Takes a loader from Start through its steps to Finish, and at last to Dispose. Init and the
 * steps queued by After run in RunStep, which turns an exception into a failed Finish, so those
 * who wait still hear of it. Retain and Release count the holders and tell the registry when the
 * count leaves or reaches zero.
 */
#include "framework/loaders/abstract_resource_loader.h"

#include <utility>

#include "framework/loaders/loader_registry.h"
#include "framework/log.h"
#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"

namespace sweetspot {

void AbstractResourceLoader::WhenFinished(std::function<void(bool)> callback) {
  if (!isCompleted_) {
    afterFinishedCallbacks_.push_back(std::move(callback));
    return;
  }
  if (isError_) Log::Warning("Null ResultAsset {0}", url_);
  callback(IsSuccess());
}

void AbstractResourceLoader::ForceDispose() {
  // Other holders cause only a warning; the loader is disposed regardless.
  if (refCount_ != 1) {
    Log::Warning(
        "[ForceDisose]Use force dispose to dispose loader, recommend this loader RefCount == 1");
  }
  Dispose();
}

void AbstractResourceLoader::After(AbstractResourceLoader& other, std::function<void()> step) {
  // The weak pointer keeps this wait from extending the loader's life. The outcome of the other
  // loader is dropped, so the step must check it itself.
  other.WhenFinished([weak = weak_from_this(), step = std::move(step)](bool) {
    if (const auto self = weak.lock(); self && !self->isCompleted_) self->RunStep(step);
  });
}

void AbstractResourceLoader::Finish(bool hasResult) {
  // A callback may let go of the last other reference to this loader.
  const auto alive = shared_from_this();
  finishTiming_ = Clock::UnscaledTime();
  progress_ = 1;
  isError_ = !hasResult || IsReadyDisposed();
  isCompleted_ = true;
  if (IsReadyDisposed()) {
    Log::Trace("[BaseResourceLoader:OnFinish]时，准备Disposed {0}", url_);
    // It failed only because nobody waited for it, so the next request must start afresh.
    LoaderRegistry::Inst().Unshare(*this);
  }
  // The loader already counts as completed, so a callback that calls WhenFinished is answered at
  // once and does not touch this list.
  for (const auto& callback : std::exchange(afterFinishedCallbacks_, {})) {
    Guarded([&] { callback(IsSuccess()); });
  }
}

void AbstractResourceLoader::Start() {
  initTiming_ = Clock::UnscaledTime();
  RunStep([this] { Init(); });
}

void AbstractResourceLoader::RunStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::LogException(error);
    // A step may throw after it has finished the load, and that outcome must stand.
    if (!isCompleted_) Finish(false);
  }
}

void AbstractResourceLoader::Retain() {
  if (refCount_++ == 0) LoaderRegistry::Inst().Revive(*this);
}

void AbstractResourceLoader::Release() {
  if (--refCount_ > 0) return;
  if (auto* registry = Runtime::Find<LoaderRegistry>()) registry->MarkUnused(shared_from_this());
}

void AbstractResourceLoader::Dispose() {
  // Set before anything else, so a handler that disposes the loader again returns here.
  if (std::exchange(isDisposed_, true)) return;
  const auto alive = shared_from_this();
  LoaderRegistry::Inst().Unshare(*this);
  Guarded([this] { DisposeEvent.Raise(); });
  // Waiting callbacks hear of the failure before CleanUp lets go of what the loader holds.
  if (!isCompleted_) Finish(false);
  CleanUp();
}

}  // namespace sweetspot
