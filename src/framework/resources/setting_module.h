#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/singleton.h"
#include "platform/core/bytes.h"
#include "platform/io/table_file.h"

namespace sweetspot {

// Reads and parses the settings files, which go by their file names: "ball.k".
class SettingModule : public Singleton<SettingModule> {
 public:
  // Null, with an error logged, when the file is missing or faulty. Without `useCache` the file is
  // read anew, and replaces the cached table.
  static std::shared_ptr<const TableFile> Get(const std::string& path, bool useCache = true) {
    return Inst().GetTableFile(path, useCache);
  }

  static std::string SettingFolderName();
  // Where the file lies in the product's folder, before it is packed.
  static std::string GetFileSystemPath(const std::string& path);
  // Throws when there is no such file.
  static Bytes DefaultLoadSetting(const std::string& path);

  std::shared_ptr<const TableFile> GetTableFile(const std::string& path, bool useCache);
  std::string LoadSetting(const std::string& path) const;

  // When it is set, it stands in for DefaultLoadSetting.
  std::function<Bytes(const std::string& path)> CustomLoadSetting;

 private:
  std::map<std::string, std::shared_ptr<const TableFile>> tableFilesCache_;
};

}  // namespace sweetspot
