/*
 * Gathers the held instance of each listed table behind its base class, so that one loop can
 * reload them.
 */
#include "settings/settings_manager.h"

#include "settings/tables.h"

namespace sweetspot::SettingsManager {
namespace {

template <class... Tables>
std::vector<SettingsTable*> List() {
  return {&Tables::Held()...};
}

}  // namespace

std::vector<SettingsTable*> SettingsList() {
  return List<BallSettings, BallAvatarSettings, BatSettings, BatAvatarSettings, CarSettings,
              CurvesFireSettings, CurvesStrikeSettings, FreeCoinSettings, GlobalSettings,
              GlobalPlayerSettings, GlobalRemoteSettings, GuanzhongSettings, MusicSettings,
              RankSettings, RankOutSettings, RoleSettings, RoleAvatarSettings, SceneSettings,
              ScreenAnimSettings>();
}

void AllSettingsReload() {
  for (SettingsTable* table : SettingsList()) {
    // Reloading a table that was not loaded yet would accept repeated ids and leave LoadOnce
    // nothing to do.
    if (table->Count() > 0) table->ReloadAll();
  }
}

}  // namespace sweetspot::SettingsManager
