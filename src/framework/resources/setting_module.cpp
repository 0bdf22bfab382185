#include "framework/resources/setting_module.h"

#include "framework/debuger.h"
#include "framework/engine/app_engine.h"
#include "framework/loaders/hot_bytes_loader.h"
#include "framework/resources/file_name_map.h"
#include "framework/util/bytes_utils.h"
#include "platform/core/engine_log.h"

namespace sweetspot {

std::string SettingModule::SettingFolderName() {
  return AppEngine::GetConfig("Varnel.Setting", "SettingResourcesPath").value_or("");
}

std::string SettingModule::GetFileSystemPath(const std::string& path) {
  return AppEngine::GetConfig("Varnel.Setting", "SettingCompiledPath").value_or("") + "/" + path;
}

Bytes SettingModule::DefaultLoadSetting(const std::string& path) {
  // A shared loader that still lingers would hand a reload the old bytes.
  const auto loader = HotBytesLoader::Load(MapFileName(SettingFolderName() + "/" + path),
                                           LoaderMode::Sync, LoaderSharing::ForceNew);
  Debuger::Assert(!loader->IsError(), "Cannot read {0}", loader->Url());
  Bytes bytes = loader->ResultObject()->Content();
  BytesUtils::Decrypt(bytes);
  return bytes;
}

std::shared_ptr<const TableFile> SettingModule::GetTableFile(const std::string& path,
                                                             bool useCache) {
  if (useCache && tableFilesCache_.contains(path)) return tableFilesCache_.at(path);
  try {
    auto table = std::make_shared<const TableFile>(TableFile::Parse(LoadSetting(path), path));
    return tableFilesCache_[path] = std::move(table);
  } catch (const std::exception& error) {
    EngineLog::Error(
        fmt::format("#############配置报错，位置：{0}，错误信息：{1}", path, error.what()));
    return nullptr;
  }
}

std::string SettingModule::LoadSetting(const std::string& path) const {
  return std::string(
      AsText(CustomLoadSetting ? CustomLoadSetting(path) : DefaultLoadSetting(path)));
}

}  // namespace sweetspot
