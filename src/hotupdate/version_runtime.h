#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/resources/file_name_map.h"
#include "framework/singleton.h"
#include "hotupdate/c_version.h"
#include "platform/scene/routine.h"

namespace sweetspot {

// The map from logical names to file names, with the device's resource index. The game runs on its
// built-in files, so every name stands for itself.
class VersionRuntime : public Singleton<VersionRuntime> {
 public:
  using Table = std::map<std::string, std::string>;

  VersionRuntime() = default;
  // With what a reading of the index found, if anything, which it then does not read again.
  explicit VersionRuntime(std::optional<Table> read) : isRead_(true), read_(std::move(read)) {}
  void OnCreate();

  std::string GetMD5Filename(std::string_view path) const { return std::string(path); }
  // Always there, and always empty.
  std::optional<std::string> GetFileMD5(std::string_view /*path*/) const { return ""; }

  // Reads the local index, or the built-in one when that is missing or no readable index. Without
  // either it returns false and keeps the table.
  bool LoadResIndex();
  // As LoadResIndex, and makes the map when there is none, but parses on a worker, so that no step
  // of it takes long.
  static Routine LoadResIndexOnWorker();
  bool IsMD5ResAvailable() const { return isMD5ResAvailable_; }
  // The MD5 of each file of the index.
  const Table& DictMD5() const { return dictMD5_; }

  // Of the local version file; the version check sets them.
  std::optional<CVersion> clientAppVersion;
  std::optional<CVersion> clientResVersion;

 private:
  void Install(std::optional<Table> table);

  bool isRead_ = false;
  std::optional<Table> read_;
  Table dictMD5_;
  bool isMD5ResAvailable_ = false;
};

// Hands the framework's lookups to the VersionRuntime, which the first of them makes:
//   Runtime::Provide<IFileNameMap, VersionFileNameMap>();
class VersionFileNameMap final : public IFileNameMap {
 public:
  std::string GetMD5Filename(std::string_view path) override {
    return VersionRuntime::Inst().GetMD5Filename(path);
  }
};

}  // namespace sweetspot
