#include "packer/pack.h"

#include "packer/models/pack_models.h"
#include "packer/plain_files.h"
#include "packer/screens/screens.h"
#include "packer/sounds/sounds.h"
#include "packer/table_checks.h"

namespace sweetspot {
namespace {

using Step = void (*)(const ContentFolder&, Package&);

// Each step turns its own part of content/ into files and bundles of the package.
constexpr Step kSteps[] = {
    PackAppConfigs, PackVersion, PackTables, PackSounds,
    PackFonts,      PackScreens, PackModels, CheckTables,
};

}  // namespace

PackageFiles Pack(const ContentFolder& content) {
  Package package;
  for (const Step step : kSteps) step(content, package);
  return std::move(package).Finish();
}

}  // namespace sweetspot
