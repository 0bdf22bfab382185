/*
 * Runs queued loads, at most MAX_LOADING at once. SendLoadMsg joins a request to a waiting or
 * running load of the same kind and path, or queues a new message. Each completion comes back
 * through OnOneLoadMsgComplete, which frees a slot and starts the next load.
 */
#include "framework/resources/res_load_msg_manager.h"

#include "framework/resources/abs_res_load_msg.h"
#include "platform/core/engine_log.h"

namespace sweetspot {

void ResLoadMsgManager::SendLoadMsg(const std::string& url, ResLoadType type,
                                    NeedResourcePtr needResource) {
  const IResLoadHelper& helper = resLoadHelper_ ? *resLoadHelper_ : ResLoadHelper::Inst();
  const std::string loadUrl = helper.GetURLByTypeResource(type, url);
  if (const auto running = inFlight_.find({type, loadUrl}); running != inFlight_.end()) {
    running->second->AddSameNeedResource(std::move(needResource));
    return;
  }
  const auto msg = helper.CreateLoadMsg(type);
  msg->Address(type, url, loadUrl);
  msg->AddSameNeedResource(std::move(needResource));
  inFlight_[{type, loadUrl}] = msg;
  loadMsgQueue_.push_back(msg);
  DoLoad();
}

void ResLoadMsgManager::OnOneLoadMsgComplete(const std::shared_ptr<AbsResLoadMsg>& msg, bool isOk) {
  // A request made from here on must not join this message, which will not complete again.
  inFlight_.erase({msg->Type(), msg->LoadURL()});
  if (!isOk) failed_[{msg->Type(), msg->LoadURL()}] = msg;
  --loadingCount_;
  // What the next load's requesters throw must not keep this one's from being told.
  Guarded([this] { DoLoad(); });
}

void ResLoadMsgManager::DoLoad() {
  if (loadingCount_ >= MAX_LOADING || loadMsgQueue_.empty()) return;
  // The pop and the count come before StartLoad, because a load may complete inside it and enter
  // DoLoad again.
  const auto msg = std::move(loadMsgQueue_.front());
  loadMsgQueue_.pop_front();
  ++loadingCount_;
  msg->StartLoad();
}

}  // namespace sweetspot
