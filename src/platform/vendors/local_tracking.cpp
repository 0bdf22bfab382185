#include "platform/vendors/local_tracking.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/device/device.h"

namespace sweetspot {

std::string EventFile::Path() {
  return Runtime::Get<Device>().PersistentDataFolder() + "/events.jsonl";
}

void EventFile::Append(std::string_view service, const std::string& name,
                       const EventParams& params) {
  const nlohmann::ordered_json event = {{"service", service}, {"name", name}, {"params", params}};
  const std::string line = event.dump() + '\n';
  const std::string path = Path();

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(path, path + ".1", error);
  if (!(std::ofstream(path, std::ios::app) << line << std::flush)) {
    EngineLog::Warning("Cannot write to " + path);
  }
}

std::vector<std::string> LocalRemoteValues::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  return keys;
}

double LocalRemoteValues::Number(const std::string& key) const {
  return ParseDouble(Text(key)).value();
}

}  // namespace sweetspot
