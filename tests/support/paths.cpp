/*
 * Returns two folder paths fixed at compile time, and copies the package tree entry by entry into
 * a folder of the caller's choice.
 */
#include "support/paths.h"

namespace sweetspot {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }

std::filesystem::path PackageFolder() { return PACKAGE_FOLDER; }

void CopyPackage(const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const fs::path from = PackageFolder();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    if (entry.path().filename().string().starts_with(".probe-")) continue;
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_directories(target.parent_path());
      // Throws when the target exists, so the destination must not hold a copy already.
      fs::copy_file(entry.path(), target);
    }
  }
}

}  // namespace sweetspot
