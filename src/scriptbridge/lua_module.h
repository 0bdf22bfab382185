#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "framework/engine/app_engine.h"
#include "framework/singleton.h"
#include "scriptbridge/script_table.h"

namespace sweetspot {

struct TolvaneInfo {
  static constexpr std::string_view Version = "0.11.*";
};

// The application engine's first module. It finds and reads scripts, which go by names such as
// "UI/Login/Login". The game gives it no environment to run them in, so they all return nothing.
class LuaModule final : public Singleton<LuaModule>, public IModuleInitable {
 public:
  static LuaModule& Instance() { return Inst(); }

  Routine Init() override;
  std::string_view FullTypeName() const override { return "Tolvane.LuaModule"; }
  bool IsInited() const { return isInited_; }
  void DelayInit() { CallScript("Init"); }

  static std::string GetScriptPath(const std::string& scriptRelativePath);
  // Looks among the built-in files alone.
  static bool HasScript(const std::string& scriptRelativePath);
  // Reads the persistent copy, or else the built-in file, and executes it. Throws without either.
  std::any CallScript(const std::string& scriptRelativePath) const;
  std::any ExecuteScript(ByteView scriptCode, const std::string& file) const;
  // False when there is no environment.
  bool ExecuteScript(ByteView scriptCode, std::any& ret, const std::string& file) const;

  // CallScript through the import cache.
  std::any Import(const std::string& fileName) { return DoImportScript(fileName); }
  std::any DoImportScript(const std::string& fileName);
  bool TryImport(const std::string& fileName, std::any& result);
  // Whether the name was cached.
  bool ClearCache(const std::string& uiLuaPath) { return importCache_.erase(uiLuaPath) > 0; }
  void ClearAllCache() { importCache_.clear(); }

  // Without it nothing is cached, and every user reloads its script on each use.
  bool CacheMode = false;
  ScriptEnvironment luaEnv;

 private:
  bool isInited_ = false;
  std::map<std::string, std::any> importCache_;
};

}  // namespace sweetspot
