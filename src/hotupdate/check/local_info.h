#pragma once

#include <string>
#include <string_view>

// The device's own version file and index, in the upgrade folder.
namespace sweetspot::LocalInfo {

// The path of a file in the upgrade folder.
std::string PathOf(std::string_view name);

// Makes the upgrade folder, seeds the version file from the built-in one where it is missing or
// belongs to an older application (whose index then goes), and hands the versions to the
// VersionRuntime. False when there is nothing to seed it from; a file error may also throw.
bool Prepare();
// Keeps a local index that cannot be read beside it, as "cri.xml.bad" or "cri.xml.bad.2" and so
// on, and returns that name.
std::string SetAsideIndex();
enum class IndexState { Present, Seeded, Missing };
// Seeds the local index from the built-in one where it is missing; the name map is then to read it
// again. Missing when there is nothing to seed it from.
IndexState PrepareIndex();
void UpdateLocalResVersion(const std::string& resVersion);

void SafeDeleteFile(const std::string& path);
// With all that is in it.
void SafeDeleteDir(const std::string& path);

}  // namespace sweetspot::LocalInfo
