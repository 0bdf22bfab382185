#pragma once

#include <vector>

#include "settings/settings_table.h"

namespace sweetspot::SettingsManager {

// Every table, in the order of reloading. Listing them loads none.
std::vector<SettingsTable*> SettingsList();
// Reloads the tables that hold rows.
void AllSettingsReload();

}  // namespace sweetspot::SettingsManager
