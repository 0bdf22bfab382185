/*
 * Loads the stored values on construction, changes them in memory, and writes the whole set back
 * as one JSON object when Save finds a change. Loading and the save at shutdown run inside
 * Guarded, while a direct call of Save lets its exceptions through.
 */
#include "platform/device/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/io/files.h"

namespace sweetspot {

using Json = nlohmann::json;

Preferences::Preferences()
    : path_(Runtime::Get<Device>().PersistentDataFolder() + "/preferences.json") {
  if (!Files::Exists(path_)) return;
  Guarded([this] {
    const Json stored = Json::parse(Files::Read(path_));
    for (const auto& [key, value] : stored.items()) {
      // Other kinds, such as true or a nested object, are skipped, so the next save that writes
      // drops them from the file.
      if (value.is_number_integer()) values_[key] = value.get<int>();
      if (value.is_number_float()) values_[key] = value.get<float>();
      if (value.is_string()) values_[key] = value.get<std::string>();
    }
  });
}

void Preferences::OnShutdown() {
  Guarded([this] { Save(); });
}

void Preferences::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  hasChanged_ = true;
}

void Preferences::Save() {
  if (!hasChanged_) return;
  Json stored;
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  Files::WriteAtomically(path_,
                         AsBytes(stored.dump(2, ' ', false, Json::error_handler_t::replace)));
  // Cleared only after the write, so that after a save that throws the next one tries again.
  hasChanged_ = false;
}

}  // namespace sweetspot
