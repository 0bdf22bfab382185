/*
 * Turns a script name into a file path, reads the file and hands its bytes to the script
 * environment, with an optional cache for imports in front. Without an environment the files are
 * still read, but the results are empty.
 */
#include "scriptbridge/lua_module.h"

#include "framework/resources/file_name_map.h"
#include "framework/resources/varnel_resource_module.h"

namespace sweetspot {

Routine LuaModule::Init() {
  co_await NextFrame();
  isInited_ = true;
}

std::string LuaModule::GetScriptPath(const std::string& scriptRelativePath) {
  const std::string folder = AppEngine::GetConfig("Tolvane.Lua", "LuaPath").value_or("");
  const std::string extension = AppEngine::GetConfig(VarnelDefaultConfigs::AssetBundleExt);
  // With the folder "Lua", the script "UI/Login/Login" becomes "Lua/UI/Login/Login.lua" plus the
  // configured extension, before the name is mapped.
  return MapFileName(folder + "/" + scriptRelativePath + ".lua" + extension);
}

bool LuaModule::HasScript(const std::string& scriptRelativePath) {
  return VarnelResourceModule::IsStreamingAssetsExists(GetScriptPath(scriptRelativePath));
}

std::any LuaModule::CallScript(const std::string& scriptRelativePath) const {
  const std::string path = GetScriptPath(scriptRelativePath);
  const Bytes code = VarnelResourceModule::IsPersistentDataExist(path)
                         ? VarnelResourceModule::LoadSyncFromPersistentDataPath(path)
                         : VarnelResourceModule::LoadSyncFromStreamingAssets(path);
  return ExecuteScript(code, scriptRelativePath);
}

std::any LuaModule::ExecuteScript(ByteView scriptCode, const std::string& file) const {
  return luaEnv ? luaEnv(scriptCode, file) : std::any();
}

bool LuaModule::ExecuteScript(ByteView scriptCode, std::any& ret, const std::string& file) const {
  // The result is overwritten even when this returns false, and is then empty.
  ret = ExecuteScript(scriptCode, file);
  return luaEnv != nullptr;
}

std::any LuaModule::DoImportScript(const std::string& fileName) {
  // Looks for the key and not for a value, because a script that returned nothing is cached as
  // well. Entries already cached are used even after CacheMode is turned off, until they are
  // cleared.
  if (importCache_.contains(fileName)) return importCache_.at(fileName);
  std::any result = CallScript(fileName);
  if (CacheMode) importCache_[fileName] = result;
  return result;
}

bool LuaModule::TryImport(const std::string& fileName, std::any& result) {
  result = DoImportScript(fileName);
  return true;
}

}  // namespace sweetspot
