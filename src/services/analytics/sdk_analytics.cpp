/*
 * Registers for the bus's events and logs them to the analytics service.
 */
#include "services/analytics/sdk_analytics.h"

#include "framework/log.h"

namespace sweetspot {

void SDKAnalytics::OnCreate() {
  InitMsg();
  LogW::Warning("Initializing Analytics Complete");
}

void SDKAnalytics::Send(const std::string& id, const EventParams& data) {
  LogW::Warning("Sending FireBase Analytics:{0}", id);
  // Catching here keeps a service exception from reaching the code that sent the bus message.
  try {
    Runtime::Get<IAnalyticsService>().LogEvent(id, data);
  } catch (const std::exception& exception) {
    LogW::Error("{0}", exception.what());
  }
}

}  // namespace sweetspot
