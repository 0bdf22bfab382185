#pragma once

#include <vector>

#include "framework/singleton.h"

namespace sweetspot {

class IRefresh {
 public:
  // `interval` is the unscaled length of the step in seconds.
  virtual void Refresh(float interval) = 0;

 protected:
  ~IRefresh() = default;
};

// Calls objects that are not components in every step, in the order they were added. One that is
// removed during a pass is not called; one that is added waits for the next.
class RefreshManager : public Singleton<RefreshManager> {
 public:
  void OnCreate();

  void Add(IRefresh& refresher) { refreshers_.Add(refresher); }
  void Remove(IRefresh& refresher) { refreshers_.Remove(refresher); }
  // These are called after every per-frame callback of the scene.
  void AddLater(IRefresh& refresher) { refreshersLater_.Add(refresher); }
  void RemoveLater(IRefresh& refresher) { refreshersLater_.Remove(refresher); }

  void Refresh() { refreshers_.Run(); }
  void RefreshLate() { refreshersLater_.Run(); }

 private:
  class Registry {
   public:
    void Add(IRefresh& refresher);
    void Remove(IRefresh& refresher);
    void Run();

   private:
    bool Holds(const IRefresh* refresher) const;

    std::vector<IRefresh*> members_;
  };

  Registry refreshers_;
  Registry refreshersLater_;
};

}  // namespace sweetspot
