#include "support/paths.h"

namespace sweetspot {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }

std::filesystem::path PackageFolder() { return PACKAGE_FOLDER; }

}  // namespace sweetspot
