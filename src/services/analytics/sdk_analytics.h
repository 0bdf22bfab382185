#pragma once

#include "framework/singleton.h"
#include "services/analytics/event_reporter.h"

namespace sweetspot {

// Reports to the analytics service. An event that fails is logged and dropped.
class SDKAnalytics final : public Singleton<SDKAnalytics>, public EventReporter {
 public:
  void OnCreate();

  using EventReporter::Send;
  void Send(const std::string& id, const EventParams& data) override;
};

}  // namespace sweetspot
