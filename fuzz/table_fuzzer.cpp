/*
 * Loads the input into each listed settings table, and requires that every id a loaded table gives
 * can be found.
 */
#include <stdexcept>

#include "entry.h"
#include "settings/settings_manager.h"

void sweetspot::Fuzz(ByteView input) {
  for (SettingsTable* table : SettingsManager::SettingsList()) {
    try {
      table->LoadFromString(AsText(input));
    } catch (const std::runtime_error&) {
      // A refusal ends only this table's turn.
      continue;
    } catch (const std::logic_error&) {
      continue;
    }
    for (const int id : table->Ids()) Require(table->Find(id));
  }
}
