#pragma once

#include "framework/singleton.h"
#include "services/analytics/event_reporter.h"

namespace sweetspot {

// Starts the attribution service and reports to it. Its developer key is the setting DEV_KEY of the
// section [Attribution], and is never logged.
class SDKAppsFlyer final : public Singleton<SDKAppsFlyer>, public EventReporter {
 public:
  void OnCreate();

  using EventReporter::Send;
  void Send(const std::string& id, const EventParams& data) override;
};

}  // namespace sweetspot
