#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/assets/asset.h"

namespace sweetspot {

struct ManifestData {
  // For each bundle's name, the bundles that its assets refer to directly.
  std::map<std::string, std::vector<std::string>> dependencies;
};

class BundleManifest final : public Asset {
 public:
  explicit BundleManifest(ManifestData data) : data_(std::move(data)) {}

  // All that the bundle needs, directly or not: each once, and after what it needs itself.
  std::vector<std::string> AllDependencies(std::string_view bundle) const;

 private:
  ManifestData data_;
};

}  // namespace sweetspot
