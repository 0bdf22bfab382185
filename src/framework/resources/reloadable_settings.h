#pragma once

#include <vector>

namespace sweetspot {

// A settings table as the framework sees it.
class IReloadableSettings {
 public:
  virtual ~IReloadableSettings() = default;

  // Reads the table's file again.
  virtual void ReloadAll() = 0;
  // The number of rows held.
  virtual int Count() const = 0;
};

// The game's tables in their fixed order. The floor above provides it to the Runtime.
class ISettingsList {
 public:
  virtual ~ISettingsList() = default;
  virtual std::vector<IReloadableSettings*> SettingsList() = 0;
};

}  // namespace sweetspot
