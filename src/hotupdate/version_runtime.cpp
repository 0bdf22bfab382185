#include "hotupdate/version_runtime.h"

#include <functional>

#include "framework/log.h"
#include "hotupdate/check/resource_index.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/version_def.h"
#include "platform/core/runtime.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

using Index = std::optional<ResourceIndex>;

// An index that cannot be read is logged and passed over.
Index TryToLoad(const std::function<ResourceIndex()>& load) {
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
  return TryToLoad([] {
    return ResourceIndex::OpenLocal(LocalIndexPath(),
                                    Runtime::Get<DownloadLimits>().LocalIndexBounds());
  });
}

Index BuiltInIndex() {
  if (!VersionDef::IsStreamingFileExists(VersionDef::RES_INDEX_XML)) return std::nullopt;
  return TryToLoad([] { return ResourceIndex::FromStreamingAssets(VersionDef::RES_INDEX_XML); });
}

}  // namespace

bool VersionRuntime::LoadResIndex() {
  Index index = LocalIndex();
  if (!index) index = BuiltInIndex();
  isMD5ResAvailable_ = index.has_value();
  if (!index) return false;
  dictMD5_.clear();
  for (const ResEntry& entry : index->Entries()) dictMD5_[entry.file] = entry.md5;
  return true;
}

}  // namespace sweetspot
