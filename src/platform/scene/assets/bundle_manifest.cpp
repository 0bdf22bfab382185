/*
 * Walks the manifest's map depth first, so each needed bundle comes out after the ones that it
 * needs itself.
 */
#include "platform/scene/assets/bundle_manifest.h"

#include <set>

namespace sweetspot {
namespace {

void Collect(const ManifestData& data, const std::string& bundle, std::set<std::string>& seen,
             std::vector<std::string>& all) {
  const auto direct = data.dependencies.find(bundle);
  if (direct == data.dependencies.end()) return;
  for (const std::string& needed : direct->second) {
    // Marked before the descent, so two bundles that need each other end here instead of recursing
    // forever.
    if (!seen.insert(needed).second) continue;
    Collect(data, needed, seen, all);
    all.push_back(needed);
  }
}

}  // namespace

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
  std::set<std::string> seen{std::string(bundle)};
  std::vector<std::string> all;
  Collect(data_, std::string(bundle), seen, all);
  return all;
}

}  // namespace sweetspot
