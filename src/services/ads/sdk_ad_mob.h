#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"
#include "platform/vendors/ad_service.h"

namespace sweetspot {

// Keeps one rewarded video and one interstitial loaded, shows them on command and reports how they
// end over the bus. Its ids are the settings APPID, RWDID and INTID of the section [Ads]; the log
// names the ad units as each is made.
class SDKAdMob : public Singleton<SDKAdMob> {
 public:
  void OnCreate();

 private:
  void OnAdsInit();
  void CreateRewardVideo();
  void RequestRewardVideo();
  void ShowRewardVideo();
  void CreateInterVideo();
  void RequestInterVideo();
  void ShowInterVideo();

  // Both are null before ADS_INIT.
  Ad* rewardVideo_ = nullptr;
  std::unique_ptr<Ad> interVideo_;
  Disposables rewardEvents_;
  Disposables interEvents_;
  bool rewardEarned_ = false;
};

}  // namespace sweetspot
