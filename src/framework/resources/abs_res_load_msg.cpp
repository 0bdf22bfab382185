/*
 * Carries one load from its address to the answers its requesters get. Every load ends in
 * OnLoadComplete, which fills the cache, frees the manager's slot and then tells the requesters,
 * in that order.
 */
#include "framework/resources/abs_res_load_msg.h"

#include <algorithm>

#include "framework/resources/res_load_msg_manager.h"
#include "framework/resources/res_manager.h"

namespace sweetspot {

void AbsResLoadMsg::Address(ResLoadType type, std::string url, std::string loadUrl) {
  type_ = type;
  url_ = std::move(url);
  loadUrl_ = std::move(loadUrl);
}

void AbsResLoadMsg::AddSameNeedResource(NeedResourcePtr needResource) {
  if (needResource && std::ranges::find(requesters_, needResource) == requesters_.end()) {
    requesters_.push_back(std::move(needResource));
  }
}

void AbsResLoadMsg::OnLoadComplete(bool isOk, std::shared_ptr<Asset> resource) {
  // A success without a resource is not cached, and the manager drops its entry, so this reference
  // may be the last one during the loop below.
  const auto self = shared_from_this();
  // The next load may end at once, and its requesters may ask for this resource: cache it first.
  if (isOk && resource) {
    resource_ = std::move(resource);
    ResManager::Inst().AddRes(url_, self, type_);
  }
  ResLoadMsgManager::Inst().OnOneLoadMsgComplete(self, isOk);
  // The list is emptied before the first call, so a requester that asks again cannot disturb the
  // loop.
  for (const NeedResourcePtr& requester : std::exchange(requesters_, {})) {
    isOk ? requester->OnLoaded(*this) : requester->OnError(*this);
  }
}

void AbsResLoadMsg::After(AbstractResourceLoader& loader, std::function<void(bool)> step) {
  loader.WhenFinished([weak = weak_from_this(), step = std::move(step)](bool isOk) {
    if (const auto alive = weak.lock()) step(isOk);
  });
}

}  // namespace sweetspot
