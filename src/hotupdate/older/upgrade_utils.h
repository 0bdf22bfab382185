#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "framework/engine/app_version.h"
#include "hotupdate/version_def.h"

// The file and download utilities of the older upgrade manager.
namespace sweetspot::UpgradeUtils {

inline constexpr std::size_t DOWNLOAD_BUFFER_SIZE = 8192;

using VersionDef::LoadBytesFromStreamingAssets;

bool IsStreamingFileExists(std::string_view path);
pugi::xml_document LoadXMLDocFromStreamingAssets(std::string_view path);
// The built-in file of that name, or else the plain file.
std::optional<pugi::xml_document> LoadXML(const std::string& path);
void CopyFileFrameStreamingToPersistent(std::string_view pathStream,
                                        const std::string& pathPersistent);
// Deletes a file or an empty folder, if there is one. A folder with contents throws.
void SafeDelete(const std::string& path);
inline AppVersion ParseVersion(std::string_view str) { return AppVersion(str); }
// Blocks. A failure is logged and leaves `path` as it was.
bool DownLoadFile(const std::string& url, const std::string& path);
// Empty, with an error in the log, when the file cannot be read.
std::string GetFileMD5(const std::string& filePath);

}  // namespace sweetspot::UpgradeUtils
