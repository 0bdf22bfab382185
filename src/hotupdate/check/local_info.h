#pragma once

#include <string>
#include <string_view>

// The device's own version file and index, in the upgrade folder.
namespace sweetspot::LocalInfo {

// The path of a file in the upgrade folder.
std::string PathOf(std::string_view name);

// Seeds the copies from the built-in files where they are missing or belong to an older
// application, and hands the versions to the VersionRuntime. False when there is nothing to seed
// them from; a file error may also throw.
bool Prepare();
// Keeps a local index that cannot be read beside it, as "cri.xml.bad" or "cri.xml.bad.2" and so
// on, and returns that name.
std::string SetAsideIndex();
// Seeds the local index from the built-in one where it is missing, and has the name map read it.
// False when there is nothing to seed it from.
bool PrepareIndex();
void UpdateLocalResVersion(const std::string& resVersion);

void SafeDeleteFile(const std::string& path);
// With all that is in it.
void SafeDeleteDir(const std::string& path);

}  // namespace sweetspot::LocalInfo
