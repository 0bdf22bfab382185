#include "framework/resources/res_queue_load_manager.h"

#include "framework/log.h"
#include "framework/resources/res_manager.h"

namespace sweetspot {

// One call of Load. Being its own requester, a stopped run cannot advance a later one.
class ResQueueLoadManager::Run final : public INeedResource,
                                       public std::enable_shared_from_this<Run> {
 public:
  Items items;
  std::function<void()> onComplete;
  ItemCallback onError;
  ItemCallback onProgress;

  // A loop, so that the stack stays flat however many items are there at once.
  void Advance() {
    while (IsCurrent() && next_ < items.size()) {
      if (!Request(items[next_])) return;
      ReportItem();
    }
    if (!IsCurrent()) return;
    Inst().Stop();
    if (onComplete) onComplete();
  }

  void OnLoaded(const IResLoadMsg&) override {
    arrived_ = true;
    if (requesting_ || !IsCurrent()) return;
    ReportItem();
    Advance();
  }

  void OnError(const IResLoadMsg&) override {
    if (IsCurrent() && onError) onError(items[next_]);
  }

 private:
  bool IsCurrent() const { return Inst().run_.get() == this; }

  // Whether the item is there when the call returns.
  bool Request(const VOResLoadInfo& item) {
    arrived_ = false;
    requesting_ = true;
    const bool cached =
        ResManager::Inst().GetRes(item.URL, item.Type, shared_from_this()) != nullptr;
    requesting_ = false;
    return cached || arrived_;
  }

  void ReportItem() {
    const VOResLoadInfo& item = items[next_++];
    if (onProgress) onProgress(item);
  }

  std::size_t next_ = 0;
  bool requesting_ = false;
  bool arrived_ = false;
};

void ResQueueLoadManager::Load(Items items, std::function<void()> completeCallback,
                               ItemCallback errorCallback, ItemCallback progressCallback) {
  if (RefuseIfBusy()) return;
  const auto run = std::make_shared<Run>();
  run->items = std::move(items);
  run->onComplete = std::move(completeCallback);
  run->onError = std::move(errorCallback);
  run->onProgress = std::move(progressCallback);
  run_ = run;
  run->Advance();
}

void ResQueueLoadManager::Unload(const Items& items) const {
  if (RefuseIfBusy()) return;
  for (const VOResLoadInfo& item : items) ResManager::Inst().ClearRes(item.URL, item.Type);
  ResManager::Inst().VarnelResourceModuleCollect();
}

bool ResQueueLoadManager::RefuseIfBusy() const {
  if (IsLoading()) LogW::Error("ResQueueLoadManager is busy!");
  return IsLoading();
}

}  // namespace sweetspot
