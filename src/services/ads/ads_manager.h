#pragma once

#include "framework/bus/msg_arg.h"
#include "framework/singleton.h"
#include "platform/stream/stream.h"

namespace sweetspot {

// Answers the game's requests for ads with a stream of one value:
//   ADS_REQUEST_REWARD_VIDEO   Stream<bool>, whether the reward was earned
//   ADS_REQUEST_INTER_VIDEO    Stream<>, when the interstitial is over or cannot be had
class AdsManager : public Singleton<AdsManager>, private Disposables {
 public:
  void OnCreate();

 private:
  Stream<bool> RequestRewardVideo();
  Stream<> RequestInterVideo();
  template <class T>
  Stream<T> ShowAndAwait(MsgId show, const Stream<T>& outcome);
};

}  // namespace sweetspot
