#include "hotupdate/older/upgrade_utils.h"

#include <filesystem>

#include "framework/resources/varnel_resource_module.h"
#include "hotupdate/download/transfers.h"
#include "platform/core/engine_log.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"

namespace sweetspot::UpgradeUtils {

bool IsStreamingFileExists(std::string_view path) {
  return VarnelResourceModule::IsStreamingAssetsExists(path);
}

pugi::xml_document LoadXMLDocFromStreamingAssets(std::string_view path) {
  return VersionDef::LoadXmlDocFromStreamingAssets(path);
}

std::optional<pugi::xml_document> LoadXML(const std::string& path) {
  if (IsStreamingFileExists(path)) return LoadXMLDocFromStreamingAssets(path);
  if (Files::Exists(path)) return VersionDef::LoadXmlDocFromFile(path);
  return std::nullopt;
}

void CopyFileFrameStreamingToPersistent(std::string_view pathStream,
                                        const std::string& pathPersistent) {
  VersionDef::CopyFileFromStreamingAssetsToPersistent(pathStream, pathPersistent);
}

void SafeDelete(const std::string& path) { std::filesystem::remove(path); }

bool DownLoadFile(const std::string& url, const std::string& path) {
  try {
    HttpRequest request = Transfers::RequestFor(url);
    request.blockSize = DOWNLOAD_BUFFER_SIZE;
    AtomicFile file(path);
    Http::Download(request, {}, [&](ByteView block) { file.Append(block); });
    file.Commit();
    return true;
  } catch (const std::exception& error) {
    EngineLog::Info(std::string("e:") + error.what());
    return false;
  }
}

std::string GetFileMD5(const std::string& filePath) {
  try {
    return Md5::OfFile(filePath);
  } catch (const std::exception& error) {
    EngineLog::Error(std::string("Get File Md5 error:") + error.what());
    return {};
  }
}

}  // namespace sweetspot::UpgradeUtils
