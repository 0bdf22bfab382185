#include "game/player/proxy_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "framework/log.h"
#include "game/player/save_format.h"
#include "platform/core/engine_log.h"
#include "platform/core/math.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

std::string SaveFolder() { return Runtime::Get<Device>().PersistentDataFolder() + "/bin/"; }

VOPlayer CreateNewVOPlayer() {
  LogW::Warning("Init VO Player ------------------------");
  const GlobalPlayerSetting& start = GlobalPlayerSetting::Only();
  VOPlayer player;
  player.gold.Set(SaturatedSum(start.PLAYER_INIT_GOLD, GlobalRemoteSetting::EXTRA_GOLD_()));
  player.level.Set(1);
  player.energy.Set(start.PLAYER_INIT_CHIP);
  player.sceneCfgId.Set(start.PLAYER_INIT_SCENE);
  player.ballCfgId.Set(start.PLAYER_INIT_BALL);
  player.ballCfgIdS.Add(start.PLAYER_INIT_BALL);
  player.roleCfgId.Set(start.PLAYER_INIT_ROLE);
  player.roleCfgIdS.Add(start.PLAYER_INIT_ROLE);
  player.batCfgId.Set(start.PLAYER_INIT_BAT);
  player.batCfgIdS.Add(start.PLAYER_INIT_BAT);
  player.isSound.Set(true);
  player.isViberivate.Set(true);
  return player;
}

int NearestLevel(std::int64_t level) {
  const std::vector<int> levels = SceneSettings::GetIds();
  if (levels.empty()) return 1;
  return std::ranges::min(levels, {}, [level](int id) { return std::abs(id - level); });
}

template <class Table>
void FallBackIfUnknown(std::string_view what, ObservableValue<int>& id, int fallback) {
  if (Table::Get(id)) return;
  LogW::Error("The saved {0} {1} does not exist; using {2}", what, id.Value(), fallback);
  id.Set(fallback);
}

// A save may come from a version of the game with other tables.
void ReplaceUnknownIds(VOPlayer& player) {
  const GlobalPlayerSetting& start = GlobalPlayerSetting::Only();
  FallBackIfUnknown<SceneSettings>("level", player.level, NearestLevel(player.level.Value()));
  FallBackIfUnknown<SceneSettings>("scene", player.sceneCfgId, start.PLAYER_INIT_SCENE);
  FallBackIfUnknown<RoleSettings>("role", player.roleCfgId, start.PLAYER_INIT_ROLE);
  FallBackIfUnknown<BatSettings>("bat", player.batCfgId, start.PLAYER_INIT_BAT);
  FallBackIfUnknown<BallSettings>("ball", player.ballCfgId, start.PLAYER_INIT_BALL);
}

void FallBackIfOutside(std::string_view what, Counter& count, int highest) {
  const int inRange = std::clamp(count.Value(), 0, highest);
  if (count.Value() == inRange) return;
  LogW::Error("The saved {0} {1} is out of range; using {2}", what, count.Value(), inRange);
  count.Set(inRange);
}

// A save may also come from a version of the game whose counters went past their range.
void ReplaceCountsOutOfRange(VOPlayer& player) {
  constexpr int kNoLimit = std::numeric_limits<int>::max();
  FallBackIfOutside("gold", player.gold, kNoLimit);
  FallBackIfOutside("energy", player.energy, VOPlayer::kMaxEnergy);
  FallBackIfOutside("rank", player.rank, kNoLimit);
  FallBackIfOutside("lottery count", player.lottaryRestTimes, kNoLimit);
  FallBackIfOutside("battle count", player.battleTimes, kNoLimit);
}

std::optional<VOPlayer> ReadPlayer(const std::string& path) {
  try {
    return SaveFormat::Decode(Files::Read(path));
  } catch (const std::runtime_error& error) {
    LogW::Error("Cannot read the save file {0}: {1}", path, error.what());
    return std::nullopt;
  }
}

void MoveAside(const std::string& path) {
  LogW::Error("The unreadable save file is kept as {0}", Files::MoveAside(path));
}

}  // namespace

ProxyPlayer::ProxyPlayer() {
  if (!HasLocalPlayer()) {
    player_ = CreateNewVOPlayer();
  } else if (auto saved = ReadPlayer(SaveFilePath())) {
    player_ = std::move(*saved);
    ReplaceUnknownIds(player_);
    ReplaceCountsOutOfRange(player_);
  } else {
    player_ = CreateNewVOPlayer();
    mustMoveFileAside_ = true;
  }
  SaveLocalPlayer();
}

bool ProxyPlayer::HasLocalPlayer() { return Files::Exists(SaveFilePath()); }

std::string ProxyPlayer::SaveFilePath() { return SaveFolder() + "LocalPlayerSave.bin"; }

std::error_code ProxyPlayer::SaveLocalPlayer() {
  try {
    Files::CreateFolders(SaveFolder());
    if (mustMoveFileAside_ && HasLocalPlayer()) MoveAside(SaveFilePath());
    mustMoveFileAside_ = false;
    Files::WriteAtomically(SaveFilePath(), SaveFormat::Encode(player_));
  } catch (const std::system_error& error) {
    // A disk that refuses one save mostly refuses those after it: one line, without the place in
    // the code, tells of them all.
    if (!std::exchange(isFailing_, true)) {
      EngineLog::Error(
          fmt::format("Cannot save the player: {0}; the game goes on and tries again at each save",
                      error.what()));
    }
    Runtime::Get<Device>().SetFailure(EXIT_FAILURE);
    return error.code();
  }
  if (std::exchange(isFailing_, false)) EngineLog::Info("The player is saved again");
  LogW::Info("Player Local Data Saved!");
  return {};
}

bool ProxyPlayer::DiffersFromLocalPlayer() const {
  try {
    return Files::Read(SaveFilePath()) != SaveFormat::Encode(player_);
  } catch (const std::system_error&) {
    return true;
  }
}

void ProxyPlayer::ClearLocalPlayer() {
  if (!HasLocalPlayer()) return;
  std::filesystem::remove(SaveFilePath());
  LogW::Info("Player Local Data Cleared!");
}

}  // namespace sweetspot
