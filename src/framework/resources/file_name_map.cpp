/*
 * Looks the map up anew on each call, so one provided later still takes effect.
 */
#include "framework/resources/file_name_map.h"

#include "platform/core/runtime.h"

namespace sweetspot {

std::string MapFileName(std::string_view path) {
  auto* map = Runtime::Find<IFileNameMap>();
  return map ? map->GetMD5Filename(path) : std::string(path);
}

}  // namespace sweetspot
