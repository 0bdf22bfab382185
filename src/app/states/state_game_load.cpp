/*
 * Loads what the game needs before the lobby, on two tracks. Enter starts the resource queue; when
 * the Loading package arrives, OnProgress shows the view and starts the second track, which waits
 * for the remote settings and then loads the player's role and stadium. Each track sets its own
 * flag and calls TryOpenLobby, which goes on only once both are set. Errors of either track end in
 * OnError.
 */
#include "app/states/state_game_load.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/res_queue_load_manager.h"
#include "framework/timing/schedule_manager.h"
#include "game/battle/type_effect_car.h"
#include "game/game_params.h"
#include "game/global_helper.h"
#include "game/player/player_manager.h"
#include "game/player/proxy_player.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/scene/assets/template.h"
#include "platform/widgets/font.h"
#include "platform/widgets/ui_root.h"
#include "services/ads/ads_manager.h"
#include "services/sdk_remote_config.h"
#include "settings/global_tables.h"
#include "settings/tables.h"
#include "ui/bindings/binders.h"

namespace sweetspot {
namespace {

ResQueueLoadManager::Items StartUpQueue() {
  // The Loading package stands first because the view that shows the progress of the rest is made
  // from it.
  ResQueueLoadManager::Items queue = {{ResLoadType::UI, TypeFUIPackage::Loading},
                                      {ResLoadType::UI, TypeFUIPackage::Common}};
  const auto addModel = [&](const std::string& url) { queue.push_back({ResLoadType::AB, url}); };
  addModel(GameParams::EFFECT_BALL_DISAPPEAR);
  addModel(SceneSettings::Get(1)->ab);
  addModel(TypeEffectCar::SMASH);
  for (const auto& effect : TypeEffectCar::CRASH_EFFECTS) addModel(effect);
  addModel(GlobalSetting::BALL_TAIL_EFFECT_());
  for (const auto& effect : GlobalSetting::BATTLE_BAT_EFFECT_ABS_()) addModel(effect);
  for (const BallSetting* ball : BallSettings::GetAll()) addModel(ball->ab);
  for (const BatSetting* bat : BatSettings::GetAll()) addModel(bat->ab);
  // Without a path for the click sound the queue is simply one item shorter, and ConfigureToolkit
  // then sets no sound.
  if (const auto click = AudioHelper::TryGetPath(AudioIndex::AUDIO_STATIC_BUTTON)) {
    queue.push_back({ResLoadType::Audio, *click});
  }
  return queue;
}

void ConfigureToolkit() {
  LogW::Warning("Configuring the UI toolkit");
  UiRoot& root = UiRoot::Inst();
  const auto click = AudioHelper::TryGetPath(AudioIndex::AUDIO_STATIC_BUTTON);
  if (click && ResManager::Inst().GetRes(*click, ResLoadType::Audio)) {
    root.SetClickSound([] { AudioHelper::PlayByCfg(AudioIndex::AUDIO_STATIC_BUTTON); });
  }
  Runtime::Get<Font>().Use(GameParams::FONT_DEFAULT);
  root.SetTooltipUrl(GlobalHelper::GetItemUrl("PanelHoldTip"));
}

}  // namespace

void StateGameLoad::Enter(const std::any& param) {
  AbsStateGame::Enter(param);
  ResQueueLoadManager::Items queue = StartUpQueue();
  // Counted before the queue is moved away below. It holds at least the two UI packages, so
  // Percent does not divide by zero.
  totalLoadLen_ = static_cast<int>(queue.size());
  loadedCount_ = 0;
  ResQueueLoadManager::Inst().Load(
      std::move(queue), [this] { OnComplete(); },
      [this](const VOResLoadInfo& item) { OnError(item.URL); },
      [this](const VOResLoadInfo& item) { OnProgress(item.URL); });
}

void StateGameLoad::OnProgress(const std::string& url) {
  LogW::Warning("LoadProgress:{0}", url);
  // Raised before Percent is read, so the message counts the item that has just arrived. The
  // Loading package counts too, though it sends no message of its own.
  ++loadedCount_;
  if (url == TypeFUIPackage::Loading) {
    ShowLoadingView();
    LoadPlayer();
    return;
  }
  if (url == TypeFUIPackage::Common) {
    CommonBinder::BindAll();
    AdsManager::Inst().PreInit();
  }
  // The queue goes on after the player's models have failed, and must not write over that error.
  if (hasFailed_) return;
  MsgCenter::N(TypeMsgIds::LOADING_UI_UPDATE,
               VOLoadingUpdateInfo{fmt::format("Loading:{0}({1}%)", url, Percent()), Percent()});
}

void StateGameLoad::OnComplete() {
  isLoadComplete_ = true;
  CommonBinder::BindAll();
  MsgCenter::N(TypeMsgIds::ADS_INIT);
  ConfigureToolkit();
  TryOpenLobby();
}

void StateGameLoad::OnError(const std::string& url) {
  LogW::Info("GameLoad Error!");
  hasFailed_ = true;
  const std::string text = "Loading Error:" + url;
  Device& device = Runtime::Get<Device>();
  if (url == TypeFUIPackage::Loading) {
    // There is no screen to say it on.
    EngineLog::Error(text);
    device.RequestQuit(EXIT_FAILURE);
    return;
  }
  // The view keeps telling of it until the player quits, and the program then ends in failure.
  device.SetFailure(EXIT_FAILURE);
  MsgCenter::N(TypeMsgIds::LOADING_UI_UPDATE, VOLoadingUpdateInfo{text, Percent()});
}

void StateGameLoad::ShowLoadingView() {
  LoadingBinder::BindAll();
  view_->InitViewLoading();
  ShowView();
  ScheduleManager::Inst().Once(10, {this, &StateGameLoad::HideSplash});
}

void StateGameLoad::HideSplash() { MsgCenter::N(TypeMsgIds::SPLASH_NATIVE_HIDE); }

void StateGameLoad::LoadPlayer() {
  // The player's ids are read inside SelectMany, so only after the remote settings are ready.
  // WhenAll yields once both models are there; if one fails, its stream stays silent, the flag
  // below is not set and the lobby stays closed.
  SDKRemoteConfig::Inst()
      .ReadyAsObservable()
      .SelectMany([this] {
        const VOPlayer& player = ProxyPlayer::VOPlayer();
        const Stream<> role = LoadForPlayer(RoleSettings::Get(player.roleCfgId)->ab);
        const Stream<> stadium = LoadForPlayer(SceneSettings::Get(player.sceneCfgId)->ab);
        return Streams::WhenAll(role, stadium);
      })
      .Pipe(LogW::Traced("Sdk Romote Config Result"))
      .Subscribe([this] {
        // Set before TryOpenLobby, which tests it.
        isRemoteCfgComplete_ = true;
        PlayerManager::Inst().PreInit();
        TryOpenLobby();
      })
      .DisposeTo(*this);
}

// Yields when the model is there; after a failure it never does.
Stream<> StateGameLoad::LoadForPlayer(const std::string& url) {
  // A failure goes to OnError and is not passed on to `out`, so the subscriber sees neither an end
  // nor an error.
  return Stream<>::Create([this, url](const Observer<>& out) {
    return ResManager::Inst()
        .GetResAsObservable<Template>(url, ResLoadType::AB)
        .Subscribe([out] { out.Finish(); }, [this, url](std::exception_ptr) { OnError(url); });
  });
}

void StateGameLoad::TryOpenLobby() {
  // The track that finishes first returns here, and the later one gets through.
  if (!isRemoteCfgComplete_ || !isLoadComplete_) return;
  // The switch waits for the next frame, so the callback that led here returns before the state
  // changes.
  Streams::NextFrame().Subscribe([] { SwitchState(TypeStateGame::Lobby); }).DisposeTo(*this);
}

int StateGameLoad::Percent() const {
  // The cast comes before the division, as whole numbers would give 0 until the last item. With 3
  // of 8 loaded, 0.375 * 100 is 37.5, cut to 37.
  return static_cast<int>(static_cast<float>(loadedCount_) / totalLoadLen_ * 100);
}

}  // namespace sweetspot
