#include <filesystem>
#include <stdexcept>

#include "entry.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/check/resource_index.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/version_def.h"
#include "hotupdate/version_runtime.h"
#include "platform/core/runtime.h"

// Every entry can be looked up, and none that counts as safe leads out of its folder or lacks a
// size.
void sweetspot::Fuzz(ByteView input) {
  const std::string path = LocalInfo::PathOf(VersionDef::CRI_XML);
  WriteInput(path, input);
  VersionRuntime::Inst().LoadResIndex();

  std::optional<ResourceIndex> index;
  try {
    index.emplace(path, Runtime::Get<DownloadLimits>().LocalIndexBounds());
  } catch (const std::runtime_error&) {
    return;
  }
  for (const ResEntry& entry : index->Entries()) {
    Require(entry.file.empty() || index->Find(entry.file));
    const auto target = (std::filesystem::path("/data") / entry.Md5Filename()).lexically_normal();
    Require(!entry.IsSafe() || target.string().starts_with("/data/"));
    Require(!entry.IsSafe() || entry.Size().value_or(-1) >= 0);
  }
}
