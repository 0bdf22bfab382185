#pragma once

#include "platform/vendors/ad_service.h"

namespace sweetspot {

// The stand-in for an ad network: every ad loads in one step and is shown as an AdCard.
class LocalAds final : public IAdService {
 public:
  enum class Supply {
    Plenty,
    // No ad counts as loaded.
    NotReady,
    // An ad seems loaded, but reports a failure when it is shown.
    Failing,
  };

  LocalAds();

  void Initialize(const std::string&) override {}
  Ad& SharedRewardedVideo() override { return *rewardedVideo_; }
  std::unique_ptr<Ad> MakeInterstitial() override;

  Supply supply = Supply::Plenty;

 private:
  std::unique_ptr<Ad> rewardedVideo_;
};

}  // namespace sweetspot
