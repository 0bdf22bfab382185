#include "hotupdate/version_runtime.h"

#include <pugixml.hpp>

#include "framework/log.h"
#include "hotupdate/version_def.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

using Index = std::optional<pugi::xml_document>;

Index TryToLoad(pugi::xml_document (*load)()) {
  try {
    return load();
  } catch (const std::exception& error) {
    LogW::Error("Cannot read the resource index: {0}", error.what());
    return std::nullopt;
  }
}

std::string LocalIndexPath() { return VersionDef::UpgradeFolder() + VersionDef::CRI_XML; }

Index LocalIndex() {
  if (!Files::Exists(LocalIndexPath())) return std::nullopt;
  return TryToLoad([] { return VersionDef::LoadXmlDocFromFile(LocalIndexPath()); });
}

Index BuiltInIndex() {
  if (!VersionDef::IsStreamingFileExists(VersionDef::RES_INDEX_XML)) return std::nullopt;
  return TryToLoad(
      [] { return VersionDef::LoadXmlDocFromStreamingAssets(VersionDef::RES_INDEX_XML); });
}

}  // namespace

bool VersionRuntime::LoadResIndex() {
  Index index = LocalIndex();
  if (!index) index = BuiltInIndex();
  isMD5ResAvailable_ = index.has_value();
  if (!index) return false;
  dictMD5_.clear();
  for (const pugi::xpath_node& entry : index->select_nodes("/Root/Resources/Res")) {
    dictMD5_[entry.node().attribute("file").value()] = entry.node().attribute("md5").value();
  }
  return true;
}

}  // namespace sweetspot
