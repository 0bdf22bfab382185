/*
 * Brings up the services and managers on the first entry, sends the start-up messages and hands
 * over to the Load state. The base Enter is what calls InitOnlyOnce, so the whole set-up is done
 * before the first message leaves. The base gets no music index, so this state leaves the music
 * alone.
 */
#include "app/states/state_game_init.h"

#include "framework/bus/msg_center.h"
#include "framework/resources/hg_loader.h"
#include "framework/resources/res_load_helper.h"
#include "framework/resources/res_load_msg_manager.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/varnel_resource_module.h"
#include "framework/timing/coroutine_manager.h"
#include "framework/timing/refresh_manager.h"
#include "framework/timing/schedule_manager.h"
#include "game/game_params.h"
#include "game/player/proxy_player.h"
#include "platform/device/device.h"
#include "platform/widgets/widget_factory.h"
#include "services/ads/sdk_ad_mob.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "services/net/gateway_manager.h"
#include "services/splash_manager.h"
#include "ui/popups/popup_alert_manager.h"
#include "ui/popups/popup_manager.h"

namespace sweetspot {

void StateGameInit::Enter(const std::any& param) {
  AbsStateGame::Enter(param);
  // Sent only when there is no local player yet; the three messages below go out at every entry.
  if (!ProxyPlayer::HasLocalPlayer()) MsgCenter::N(TypeMsgIds::DOT_GAME_FIRST_OPEN);
  MsgCenter::N(TypeMsgIds::DOT_GAME_OPEN);
  MsgCenter::N(TypeMsgIds::DOT_GAME_LOGIN);
  MsgCenter::N(TypeMsgIds::DOT_GAME_ROLE_LOGIN);
  SwitchState(TypeStateGame::Load);
}

// The order matters: the bus calls its newest handler first, and drivers run in the order they
// came.
void StateGameInit::InitOnlyOnce() {
  SDKAppsFlyer::Inst().PreInit();
  SDKAnalytics::Inst().PreInit();
  SDKAdMob::Inst().PreInit();
  SplashManager::Inst().PreInit();

  VarnelResourceModule::SetResourcePathPriorityType(
      VarnelResourcePathPriorityType::InAppPathPriority);
  WidgetFactory::Inst().SetLoaderClass<HGLoader>();

  CoroutineManager::Inst().PreInit();
  ScheduleManager::Inst().PreInit();
  RefreshManager::Inst().PreInit();
  ViewManager::Inst().PreInit();
  // Both popup managers are handed the ViewManager, so its own PreInit comes before them.
  PopupManager::Inst().Init(ViewManager::Inst());
  PopupAlertManager::Inst().Init(ViewManager::Inst());
  ResLoadMsgManager::Inst().Init(ResLoadHelper::Inst());
  ResManager::Inst().PreInit();
  GatewayManager::Inst().PreInit();

  Device& device = Runtime::Get<Device>();
  device.SetTargetFrameRate(GameParams::FPS);
  device.SetKeepScreenAwake(true);
  // The base creates the view through ViewManager, so this call waits until the managers and the
  // widget loader are set.
  AbsStateGame::InitOnlyOnce();
}

}  // namespace sweetspot
