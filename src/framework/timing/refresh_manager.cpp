/*
 * Drives plain objects from the engine's update and late update through two registries that work
 * alike. The registries hold bare pointers, so an object must be removed before it is destroyed. A
 * pass walks a copy of the member list, which lets a Refresh add or remove members without
 * upsetting the loop.
 */
#include "framework/timing/refresh_manager.h"

#include <algorithm>

#include "framework/log.h"
#include "framework/timing/driver_object.h"
#include "platform/core/clock.h"
#include "platform/core/type_name.h"

namespace sweetspot {

void RefreshManager::OnCreate() {
  CreateDriverObject("[RefreshManager]",
                     {.update = [this] { Refresh(); }, .lateUpdate = [this] { RefreshLate(); }});
}

void RefreshManager::Registry::Add(IRefresh& refresher) {
  if (Holds(&refresher)) {
    LogW::Warning("Already add refresher:{0}", TypeName(typeid(refresher)));
    return;
  }
  members_.push_back(&refresher);
}

void RefreshManager::Registry::Remove(IRefresh& refresher) {
  if (std::erase(members_, &refresher) == 0) {
    LogW::Warning("Cant remove refresher:{0}", TypeName(typeid(refresher)));
  }
}

void RefreshManager::Registry::Run() {
  for (const auto snapshot = members_; IRefresh * refresher : snapshot) {
    // Asks the live list, because an earlier call in this pass may have removed this object.
    if (Holds(refresher)) refresher->Refresh(static_cast<float>(Clock::kStep));
  }
}

bool RefreshManager::Registry::Holds(const IRefresh* refresher) const {
  return std::ranges::find(members_, refresher) != members_.end();
}

}  // namespace sweetspot
