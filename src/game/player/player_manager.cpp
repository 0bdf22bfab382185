#include "game/player/player_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "framework/bus/msg_center.h"
#include "game/audio_helper.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"

namespace sweetspot {
namespace {

constexpr int kQuietFrames = 60;

}  // namespace

void PlayerManager::OnCreate() {
  VOPlayer& player = ProxyPlayer::VOPlayer();
  InitMsgs();
  InitSaveWatch(player);
  InitSideEffects(player);
}

void PlayerManager::SavePlayerData() {
  Save();
  needSaving_.Set(false);
}

void PlayerManager::InitMsgs() {
  MsgCenter::A(TypeMsgIds::PLAYER_SAVE_DATA, this, &PlayerManager::SavePlayerData);
  MsgCenter::A(TypeMsgIds::GAME_STOP, this, &PlayerManager::SaveIfChanged);
  MsgCenter::A(TypeMsgIds::GAME_PAUSE, this, [this](bool paused) {
    if (paused) SaveIfChanged();
  });
}

void PlayerManager::InitSaveWatch(const VOPlayer& player) {
  const auto progress = Streams::Merge(
      player.gold, player.level, player.energy, player.rank, player.battleTimes, player.roleCfgId,
      player.roleCfgIdS.CountChanges(), player.batCfgId, player.batCfgIdS.CountChanges(),
      player.ballCfgId, player.ballCfgIdS.CountChanges());
  const auto switches =
      Streams::Merge(player.isSound, player.isViberivate, player.isBattleTutor, player.isCarTutor);
  for (const Stream<>& changes : {progress.AsUnit(), switches.AsUnit()}) {
    changes.DebounceFrames(kQuietFrames)
        .Subscribe([this] { needSaving_.Set(true); })
        .DisposeTo(watches_);
  }

  needSaving_.Where([](bool pending) { return pending; })
      .DebounceFrames(kQuietFrames)
      .Subscribe([this] { SavePlayerData(); })
      .DisposeTo(watches_);
}

void PlayerManager::InitSideEffects(VOPlayer& player) {
  player.energy
      .Do([&player](int energy) { player.energy.Set(std::min(energy, VOPlayer::kMaxEnergy)); })
      .Subscribe([] { AudioHelper::PlayByCfg(AudioIndex::GET_CHIP); })
      .DisposeTo(watches_);
  player.gold.Subscribe([] { AudioHelper::PlayByCfg(AudioIndex::GET_GOLD); }).DisposeTo(watches_);
  player.roleCfgIdS.CountChanges()
      .Subscribe([] { AudioHelper::PlayByCfg(AudioIndex::AUDIO_LEVELUP); })
      .DisposeTo(watches_);
  player.isSound.Subscribe([](bool on) { MsgCenter::N(TypeMsgIds::AUDIO_MUTE_ALL, !on); })
      .DisposeTo(watches_);
}

void PlayerManager::SaveIfChanged() {
  if (ProxyPlayer::Inst().DiffersFromLocalPlayer()) Save();
}

void PlayerManager::Save() {
  const std::error_code failure = ProxyPlayer::Inst().SaveLocalPlayer();
  if (!failure) {
    isPlayerTold_ = false;
    return;
  }
  if (std::exchange(isPlayerTold_, true)) return;
  // The record in memory is whole and a later save may come through, so the game goes on.
  GlobalHelper::Alert(
      "Not saved",
      fmt::format("Your progress cannot be saved: {0}. Play on; the game keeps trying.",
                  failure.message()),
      [](TypeAlertBtn) {});
}

}  // namespace sweetspot
