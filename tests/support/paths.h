#pragma once

#include <filesystem>

#include "scratch/temp_folder.h"

namespace sweetspot {

// The repository's root.
std::filesystem::path SourceFolder();
// The application package that the build has made.
std::filesystem::path PackageFolder();

}  // namespace sweetspot
