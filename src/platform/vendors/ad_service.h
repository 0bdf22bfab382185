#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"

namespace sweetspot {

// One full-screen ad. Its events are raised on the main thread.
class Ad {
 public:
  virtual ~Ad() = default;

  // Ends later, in `loaded` or `failedToLoad`.
  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows it once; it must be loaded again after that.
  virtual void Show() = 0;
  // Its text form, as the log shows it.
  virtual std::string ToString() const = 0;

  Event<> loaded;
  Event<const std::string&> failedToLoad;
  // Only a rewarded video raises this, before it closes.
  Event<> rewarded;
  Event<> closed;
};

// An ad network's client library; a service of the Runtime.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void Initialize(const std::string& applicationId) = 0;
  virtual Ad& SharedRewardedVideo() = 0;
  virtual std::unique_ptr<Ad> MakeInterstitial() = 0;
};

}  // namespace sweetspot
