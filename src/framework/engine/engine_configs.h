#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/ini_file.h"

namespace sweetspot {

// The keys of the section [Varnel] that have a name in code.
enum class VarnelDefaultConfigs {
  AssetBundleExt,
  ProductRelPath,
  AssetBundleBuildRelPath,
  StreamingBundlesFolderName,
};

// The framework's configuration: built-in defaults with an INI text merged over them.
class EngineConfigs {
 public:
  explicit EngineConfigs(std::string_view customConfigs = {});

  // A missing section or key gives none, or throws with `throwError`.
  std::optional<std::string> GetConfig(std::string_view section, std::string_view key,
                                       bool throwError = true) const;
  const std::vector<IniFile::Section>& GetSections() const { return iniData_.Sections(); }
  std::string ToIniString() const { return iniData_.ToText(); }

 private:
  IniFile iniData_;
};

}  // namespace sweetspot
