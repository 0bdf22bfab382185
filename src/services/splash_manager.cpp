/*
 * Subscribes to the two messages and calls the activity through Java, logging an exception instead
 * of passing it to the sender. The pause flag is ignored, as both values hide the splash.
 */
#include "services/splash_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log.h"
#include "platform/device/device.h"

namespace sweetspot {

void SplashManager::OnCreate() {
  MsgCenter::A(TypeMsgIds::SPLASH_NATIVE_HIDE, this, &SplashManager::HideAndroidSplash);
  MsgCenter::A(TypeMsgIds::GAME_PAUSE, this, [this](bool) { HideAndroidSplash(); });
}

void SplashManager::HideAndroidSplash() {
  try {
    Runtime::Get<Device>().Java().CallActivity("HideSplash");
  } catch (const std::exception& exception) {
    LogW::Error("Hide Splash Error:{0}", exception.what());
  }
}

}  // namespace sweetspot
