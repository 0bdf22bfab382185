/*
 * Makes a uniquely named folder and removes it with its contents on destruction.
 */
#include "scratch/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sweetspot {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "sweetspot-XXXXXX";
  // mkdtemp overwrites the X's in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sweetspot
