/*
 * Loads ads from the ad service, shows them on bus commands and reports their outcome as bus
 * messages. OnCreate starts the service and registers the commands, but the ads are made when
 * ADS_INIT arrives. After an ad closes, or a show finds none ready, the next load starts, so the
 * two formats cycle between loading and showing. The rewarded ad is one shared object that is
 * loaded again, while the interstitial is replaced for each load.
 */
#include "services/ads/sdk_ad_mob.h"

#include "framework/bus/msg_center.h"
#include "framework/engine/app_engine.h"
#include "framework/log.h"
#include "game/global_helper.h"

namespace sweetspot {
namespace {

std::string AdsSetting(std::string_view key) {
  return AppEngine::GetConfig("Ads", key, false).value_or("");
}

}  // namespace

using namespace TypeMsgIds;

void SDKAdMob::OnCreate() {
  LogW::Warning("Initializing AdMod...");
  Runtime::Get<IAdService>().Initialize(AdsSetting("APPID"));
  LogW::Warning("Initializing AdMod Complete...");
  MsgCenter::A(ADS_INIT, this, &SDKAdMob::OnAdsInit);
  MsgCenter::A(ADS_INTER_VIDEO_SHOW, this, &SDKAdMob::ShowInterVideo);
  MsgCenter::A(ADS_REWARD_VIDEO_SHOW, this, &SDKAdMob::ShowRewardVideo);
}

void SDKAdMob::OnAdsInit() {
  LogW::Warning("Creating AdMod Reward Video...:{0}", AdsSetting("RWDID"));
  // The ad must be fetched before it is requested, since RequestRewardVideo gives up while
  // rewardVideo_ is null.
  CreateRewardVideo();
  RequestRewardVideo();
  LogW::Warning("Creating AdMod interVideo Video...:{0}", AdsSetting("INTID"));
  CreateInterVideo();
  RequestInterVideo();
}

void SDKAdMob::CreateRewardVideo() {
  const auto onRewarded = [this] {
    LogW::Warning("Reward Video Reward!");
    rewardEarned_ = true;
    MsgCenter::N(ADS_REWARD_VIDEO_REWARD, true);
  };
  const auto onFailed = [](const std::string& message) {
    LogW::Warning("Reward Video Failed!{0}", message);
    // A failed load is also reported as an unearned reward, so an asker still waiting gets an
    // answer.
    MsgCenter::N(ADS_REWARD_VIDEO_REWARD, false);
  };
  const auto onClosed = [this] {
    LogW::Info("Reward Video Closed!");
    // After an earned reward the true has already been sent, so closing adds no false. A video
    // closed early has sent nothing yet and answers false here.
    if (!rewardEarned_) MsgCenter::N(ADS_REWARD_VIDEO_CLOSED, false);
    RequestRewardVideo();
  };
  // The shared ad outlives this call, so listeners from an earlier call are dropped first.
  // Otherwise a second ADS_INIT would have each event handled twice.
  rewardEvents_.DisposeAllDisposables();
  rewardVideo_ = &Runtime::Get<IAdService>().SharedRewardedVideo();
  rewardVideo_->loaded.Listen([] { LogW::Info("Reward Video Loaded!"); }).DisposeTo(rewardEvents_);
  rewardVideo_->rewarded.Listen(onRewarded).DisposeTo(rewardEvents_);
  rewardVideo_->failedToLoad.Listen(onFailed).DisposeTo(rewardEvents_);
  rewardVideo_->closed.Listen(onClosed).DisposeTo(rewardEvents_);
}

void SDKAdMob::RequestRewardVideo() {
  LogW::Info("Reward Video Requesting!{0}", rewardVideo_ ? rewardVideo_->ToString() : "");
  if (!rewardVideo_) {
    LogW::Info("rewardVideo is null!");
    return;
  }
  rewardVideo_->Load(AdsSetting("RWDID"));
}

void SDKAdMob::ShowRewardVideo() {
  LogW::Warning("Try to show reward video");
  if (rewardVideo_ && rewardVideo_->IsLoaded()) {
    LogW::Warning("Showing reward video:{0}", rewardVideo_->ToString());
    // Cleared before showing, or a reward from the previous video would silence the closing
    // message of this one.
    rewardEarned_ = false;
    rewardVideo_->Show();
    return;
  }
  GlobalHelper::Hint("video is not ready, try later");
  // With no video ready the asker is told false at once. The load that follows serves a later
  // attempt; this one is not resumed.
  MsgCenter::N(ADS_REWARD_VIDEO_NONE, false);
  RequestRewardVideo();
}

void SDKAdMob::CreateInterVideo() {
  const auto onFailed = [](const std::string& message) {
    LogW::Info("Inter Video Failed!{0}", message);
    MsgCenter::N(ADS_INTER_VIDEO_CLOSED);
  };
  const auto onClosed = [this] {
    LogW::Info("Inter Video Closed!");
    MsgCenter::N(ADS_INTER_VIDEO_CLOSED);
    RequestInterVideo();
  };
  interEvents_.DisposeAllDisposables();
  interVideo_ = Runtime::Get<IAdService>().MakeInterstitial();
  interVideo_->loaded.Listen([] { LogW::Info("Inter Video Loaded!"); }).DisposeTo(interEvents_);
  interVideo_->failedToLoad.Listen(onFailed).DisposeTo(interEvents_);
  interVideo_->closed.Listen(onClosed).DisposeTo(interEvents_);
}

// Whoever waits for the old interstitial is answered first.
void SDKAdMob::RequestInterVideo() {
  // The message goes out before the old ad is released and a new one loaded, so a game waiting on
  // an interstitial moves on without waiting for that load.
  MsgCenter::N(ADS_INTER_VIDEO_CLOSED);
  LogW::Info("interVideo is null!");
  interVideo_.reset();
  LogW::Info("Inter Video Requesting!");
  CreateInterVideo();
  interVideo_->Load(AdsSetting("INTID"));
}

void SDKAdMob::ShowInterVideo() {
  LogW::Warning("Show Inter Video");
  if (interVideo_ && interVideo_->IsLoaded()) {
    LogW::Warning("Do Show Inter Video");
    interVideo_->Show();
    return;
  }
  LogW::Warning("RequestInterVideo");
  // When nothing is ready, this both answers the asker, through its ADS_INTER_VIDEO_CLOSED, and
  // loads an ad for the next time.
  RequestInterVideo();
}

}  // namespace sweetspot
