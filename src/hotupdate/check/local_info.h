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
// Keeps what stands at the path and cannot be read beside it (or, for the upgrade folder, is no
// folder), the newest as "<path>.bad", the one
// before as "<path>.bad.2", and the oldest as "<path>.bad.3"; an older one goes. Returns the new
// name. The version file goes back to the built-in one, so that the next comparison is with the
// server, whose files then come again, or are entered from where they lie.
std::string SetAside(const std::string& path);
enum class IndexState { Present, Missing, Unseedable };
// Whether there is a local index. Where there is none, the edits of the one that went go too, and
// the version file goes back to the built-in one, as for one set aside: the index is then to be
// seeded from the built-in one, which is Unseedable when there is none.
IndexState PrepareIndex();
void UpdateLocalResVersion(const std::string& resVersion);

void SafeDeleteFile(const std::string& path);
// With all that is in it.
void SafeDeleteDir(const std::string& path);

}  // namespace sweetspot::LocalInfo
