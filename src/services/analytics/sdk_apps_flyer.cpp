/*
 * Starts the attribution service with the configured key and the application's id, then forwards
 * named events to it.
 */
#include "services/analytics/sdk_apps_flyer.h"

#include "framework/engine/app_engine.h"
#include "framework/log.h"
#include "platform/device/device.h"

namespace sweetspot {

void SDKAppsFlyer::OnCreate() {
  Device& device = Runtime::Get<Device>();
  IAttributionService& service = Runtime::Get<IAttributionService>();
  const std::string key = AppEngine::GetConfig("Attribution", "DEV_KEY", false).value_or("");
  service.SetDeveloperKey(key);
  service.SetApplicationId(device.ApplicationId());
  service.Initialize(key, "AttributionCallbacks");
  LogW::Info("Attribution has started on {0} for {1}", device.UniqueId(), device.ApplicationId());
  service.TrackLaunch();
  // Registration comes last, so no bus event is tracked through this class before the service has
  // its key and has been initialised.
  InitMsg();
}

void SDKAppsFlyer::Send(const std::string& id, const EventParams& data) {
  LogW::Warning("Sending AppsFlyer:{0}", id);
  Runtime::Get<IAttributionService>().TrackEvent(id, data);
}

}  // namespace sweetspot
