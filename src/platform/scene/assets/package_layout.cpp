/*
 * Derives folder, bundle and asset names by plain text rules.
 */
#include "platform/scene/assets/package_layout.h"

#include <fmt/core.h>

#include "platform/core/text.h"

namespace sweetspot::PackageLayout {

std::string BundleFolder() { return fmt::format("{}/{}", kBundlesFolder, kPlatform); }

std::string BundleOf(std::string_view loadPath) {
  return ToLower(loadPath) + std::string(kBundleExtension);
}

std::string AssetOf(std::string_view bundle) {
  // Without a slash, npos + 1 wraps to 0 and the whole name stays.
  const std::string_view file = bundle.substr(bundle.rfind('/') + 1);
  return ToLower(file.substr(0, file.rfind('.')));
}

}  // namespace sweetspot::PackageLayout
