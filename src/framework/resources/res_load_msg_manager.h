#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/resources/need_resource.h"
#include "framework/resources/res_load_helper.h"
#include "framework/singleton.h"

namespace sweetspot {

// Runs the loads, a few at a time and in the order of asking. Requests for the same load path
// share one load.
class ResLoadMsgManager : public Singleton<ResLoadMsgManager> {
 public:
  static constexpr int MAX_LOADING = 2;

  // Until this is called, the helper is ResLoadHelper.
  void Init(const IResLoadHelper& resLoadHelper) { resLoadHelper_ = &resLoadHelper; }

  void SendLoadMsg(const std::string& url, ResLoadType type, NeedResourcePtr needResource);
  void OnOneLoadMsgComplete(const std::shared_ptr<AbsResLoadMsg>& msg, bool isOk);

 private:
  using MsgsByLoadPath =
      std::map<std::pair<ResLoadType, std::string>, std::shared_ptr<AbsResLoadMsg>>;

  void DoLoad();

  const IResLoadHelper* resLoadHelper_ = nullptr;
  MsgsByLoadPath inFlight_;
  // These keep their failed loaders, so that asking again fails at once and reads nothing.
  MsgsByLoadPath failed_;
  std::deque<std::shared_ptr<AbsResLoadMsg>> loadMsgQueue_;
  int loadingCount_ = 0;
};

}  // namespace sweetspot
