#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

// The framework's Java helper, which reads inside the application package. Paths are relative to
// the package's assets folder, and a missing file gives none.
namespace sweetspot::VarnelAndroidPlugin {

bool IsAssetExists(std::string_view path);
std::optional<Bytes> GetAssetBytes(std::string_view path);
std::optional<std::string> GetAssetString(std::string_view path);

}  // namespace sweetspot::VarnelAndroidPlugin
