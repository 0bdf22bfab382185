#pragma once

#include <string>

namespace sweetspot {

// The application package that was built with the running program: package/ beside its bin/.
std::string PackageBesideProgram();
// The game's folder in the user's XDG data folder. Throws for a user without a home.
std::string UserDataFolder();
// Throws a one-line reason unless `folder` is an application package.
void RequirePackage(const std::string& folder);

}  // namespace sweetspot
