#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/resources/res_load_type.h"
#include "framework/singleton.h"

namespace sweetspot {

// Loads a list of resources one after another.
class ResQueueLoadManager : public Singleton<ResQueueLoadManager> {
 public:
  using Items = std::vector<VOResLoadInfo>;
  using ItemCallback = std::function<void(const VOResLoadInfo&)>;

  // Reports each item that is there, and then the completion. The first item that fails halts the
  // queue, which stays busy until Stop. A busy queue refuses Load and Unload with an error.
  void Load(Items items, std::function<void()> completeCallback, ItemCallback errorCallback,
            ItemCallback progressCallback);
  void Unload(const Items& items) const;
  // No callback of the running load is called any more.
  void Stop() { run_.reset(); }
  bool IsLoading() const { return run_ != nullptr; }

 private:
  class Run;

  bool RefuseIfBusy() const;

  std::shared_ptr<Run> run_;
};

}  // namespace sweetspot
