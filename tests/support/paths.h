#pragma once

#include <filesystem>

#include "scratch/temp_folder.h"

namespace sweetspot {

// The repository's root.
std::filesystem::path SourceFolder();
// The application package that the build has made.
std::filesystem::path PackageFolder();
// Copies that package to `to`, for a test that damages it. A running game probes whether it may
// write into its package with a file that it deletes at once; such a file is passed over, so
// that a test running beside it copies all the same.
void CopyPackage(const std::filesystem::path& to);

}  // namespace sweetspot
