/*
 * Appends analytics and attribution events as JSON lines to one local file, and answers
 * remote-value queries from a map in memory. Both event sources go through EventFile::Append and
 * share one failure flag in the Runtime, so after a failed write neither warns again until a write
 * succeeds.
 */
#include "platform/vendors/local_tracking.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

// Whether the last event was lost, for the run.
struct EventFileState {
  bool isFailing = false;
};

}  // namespace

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
  // The new line counts towards the limit: 524,000 bytes and a line of 300 make 524,300, above
  // 524,288, so the file moves first. A file that does not exist yet sets error and skips the
  // move.
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(path, path + ".1", error);
  bool& isFailing = Runtime::Get<EventFileState>().isFailing;
  try {
    Files::Append(path, AsBytes(line));
    isFailing = false;
  } catch (const std::system_error& failure) {
    // Each later event would fail alike.
    if (!std::exchange(isFailing, true)) {
      EngineLog::Warning(std::string("Events are lost while their file cannot be written: ") +
                         failure.what());
    }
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
