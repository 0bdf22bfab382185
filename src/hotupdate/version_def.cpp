#include "hotupdate/version_def.h"

#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/io/files.h"

namespace sweetspot::VersionDef {
namespace {

pugi::xml_document ParseXml(const Bytes& text, std::string_view path) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    throw std::runtime_error(
        fmt::format("{}, at byte {}: {}", path, parsed.offset, parsed.description()));
  }
  return document;
}

}  // namespace

std::string UpgradeFolder() {
  return VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol() + UPGRADE + "/";
}

bool IsStreamingFileExists(std::string_view path) {
  const bool exists = VarnelResourceModule::IsStreamingAssetsExists(path);
  LogW::Warning("IsStreamingFileExists {0} = {1}", path, exists);
  return exists;
}

Bytes LoadBytesFromStreamingAssets(std::string_view path) {
  return VarnelResourceModule::LoadSyncFromStreamingAssets(path);
}

pugi::xml_document LoadXmlDocFromStreamingAssets(std::string_view path) {
  LogW::Warning("LoadXmlDocFromStreamingAssets: {0}", path);
  return ParseXml(LoadBytesFromStreamingAssets(path), path);
}

pugi::xml_document LoadXmlDocFromFile(const std::string& path) {
  return ParseXml(Files::Read(path), path);
}

void SaveXmlDoc(const pugi::xml_document& document, const std::string& path) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
  Files::WriteAtomically(path, AsBytes(text.view()));
}

void CopyFileFromStreamingAssetsToPersistent(std::string_view streamingPath,
                                             const std::string& persistentPath) {
  Files::WriteAtomically(persistentPath, LoadBytesFromStreamingAssets(streamingPath));
}

bool IsMD5FileName(std::string_view fileName) {
  return fileName.size() > MD5Len && fileName.rfind('_') == fileName.size() - MD5Len - 1;
}

std::optional<std::string> GetMD5SuffixFromFileName(std::string_view fileName) {
  if (!IsMD5FileName(fileName)) return std::nullopt;
  return std::string(fileName.substr(fileName.size() - MD5Len));
}

}  // namespace sweetspot::VersionDef
