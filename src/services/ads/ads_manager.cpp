/*
 * Answers ad requests on the bus by sending a show message and returning a stream of the outcome.
 * OnCreate ties both request messages to their handlers, which choose the outcome messages to wait
 * for and leave the rest to ShowAndAwait.
 */
#include "services/ads/ads_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"

namespace sweetspot {

using namespace TypeMsgIds;

void AdsManager::OnCreate() {
  MsgCenter::AGAsObervable(ADS_REQUEST_INTER_VIDEO, this, [this] { return RequestInterVideo(); })
      .Pipe(LogW::SubscribeToLog("Ads request Inter video"))
      .DisposeTo(*this);
  MsgCenter::AGAsObervable(ADS_REQUEST_REWARD_VIDEO, this, [this] { return RequestRewardVideo(); })
      .Pipe(LogW::SubscribeToLog("Ads request reward video"))
      .DisposeTo(*this);
}

Stream<bool> AdsManager::RequestRewardVideo() {
  const auto once = [this](MsgId id) { return MsgCenter::AAsObservableOnce<bool>(id, this); };
  return ShowAndAwait(ADS_REWARD_VIDEO_SHOW,
                      Streams::Race(once(ADS_REWARD_VIDEO_NONE), once(ADS_REWARD_VIDEO_CLOSED),
                                    once(ADS_REWARD_VIDEO_REWARD)));
}

Stream<> AdsManager::RequestInterVideo() {
  return ShowAndAwait(ADS_INTER_VIDEO_SHOW,
                      MsgCenter::AAsNoParamObervableOnce(ADS_INTER_VIDEO_CLOSED, this));
}

// The delay lets an outcome that comes during the show message reach an asker who has yet to
// subscribe.
template <class T>
Stream<T> AdsManager::ShowAndAwait(MsgId show, const Stream<T>& outcome) {
  const Stream<T> answer = outcome.DelayFrames(5).Share();
  // Subscribed before the show message goes out, so an outcome sent while that message is being
  // handled is caught. Share lets the asker use the same subscription.
  answer.Subscribe([] { MsgCenter::N(DOT_ADS_AFTER_ADS); }).DisposeTo(*this);
  MsgCenter::N(show);
  return answer;
}

}  // namespace sweetspot
