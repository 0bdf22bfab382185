/*
 * Works out where the package and the player's data lie, from the running program's own path and
 * from the environment, and checks that a package is there.
 */
#include "platform/device/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::string PackageBesideProgram() {
  std::error_code ignored;
  // Two steps up leave the program's name and its folder: /opt/game/bin/app leads to
  // /opt/game/package.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "package";
}

std::string UserDataFolder() {
  // A relative path counts as unset, as does a missing variable, and HOME decides instead.
  if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "sweetspot";
  }
  const auto home = FromEnvironment("HOME");
  if (home.empty()) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
  return home / ".local/share/sweetspot";
}

void RequirePackage(const std::string& folder) {
  std::error_code ignored;
  if (fs::is_directory(fs::path(folder) / "assets", ignored)) return;
  throw std::runtime_error("No application package at " + folder +
                           ": build one with `make build`, or name it with --package");
}

}  // namespace sweetspot
