/*
 * Imitates an ad network without one: loading succeeds in the next step, and showing puts up an
 * AdCard whose end is relayed as the ad's own events. The ads refer to their LocalAds and read its
 * `supply` whenever asked, so it must outlive them, and a change takes effect at once.
 */
#include "platform/vendors/local_ads.h"

#include "platform/stream/stream.h"
#include "platform/vendors/ad_card.h"

namespace sweetspot {
namespace {

class LocalAd final : public Ad {
 public:
  LocalAd(const LocalAds& network, bool rewards) : network_(network), rewards_(rewards) {}

  void Load(const std::string&) override {
    loading_ = Streams::NextFrame().Subscribe([this] {
      isLoaded_ = true;
      loaded.Raise();
    });
  }

  bool IsLoaded() const override {
    return isLoaded_ && network_.supply != LocalAds::Supply::NotReady;
  }

  std::string ToString() const override {
    return std::string(rewards_ ? "local rewarded video" : "local interstitial") +
           (IsLoaded() ? ", loaded" : ", not loaded");
  }

  void Show() override {
    // Cleared before either outcome, so a failed showing needs a new Load too.
    isLoaded_ = false;
    if (network_.supply == LocalAds::Supply::Failing) {
      failedToLoad.Raise("No fill");
      return;
    }
    showing_ = Widget::Make<AdCard>().ended.Listen([this](bool watched) {
      // The reward comes before the closing. A card closed early, or an interstitial, raises
      // `closed` alone.
      if (watched && rewards_) rewarded.Raise();
      closed.Raise();
    });
  }

 private:
  const LocalAds& network_;
  bool rewards_;
  bool isLoaded_ = false;
  Subscription loading_;
  Subscription showing_;
};

}  // namespace

// The ad only stores the reference here and reads nothing from the unfinished object.
LocalAds::LocalAds() : rewardedVideo_(std::make_unique<LocalAd>(*this, true)) {}

std::unique_ptr<Ad> LocalAds::MakeInterstitial() { return std::make_unique<LocalAd>(*this, false); }

}  // namespace sweetspot
