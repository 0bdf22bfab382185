/*
 * Builds the configuration in two layers and looks values up in the result. The constructor fills
 * the package's bundle folder and extension into the default text, parses it and merges the custom
 * text over it. GetConfig then sees a single set of sections, whichever layer a value came from.
 */
#include "framework/engine/engine_configs.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/scene/assets/package_layout.h"

namespace sweetspot {
namespace {

// The package's own layout gives the bundles' folder and extension.
constexpr std::string_view kDefaultEngineConfigs = R"ini(
[Varnel]
ProductRelPath = Product
AssetBundleBuildRelPath = Product/Bundles
StreamingBundlesFolderName = {bundles}
AssetBundleExt = {extension}
IsLoadAssetBundle = 1
IsEditorLoadAsset = 1

[Varnel.Setting]
SettingSourcePath = Product/SettingSource
SettingCompiledPath = Product/Setting
SettingResourcesPath = Setting
SettingCodeIgnorePattern = (I18N/.*)|(StringsTable.*)

[Varnel.UI]
UIModuleBridge = Varnel.UI.UGUIBridge
)ini";

}  // namespace

EngineConfigs::EngineConfigs(std::string_view customConfigs)
    : iniData_(IniFile::Parse(
          fmt::format(kDefaultEngineConfigs, fmt::arg("bundles", PackageLayout::kBundlesFolder),
                      fmt::arg("extension", PackageLayout::kBundleExtension)))) {
  // Merged last, so that custom entries win over the defaults.
  iniData_.Merge(IniFile::Parse(customConfigs));
}

std::optional<std::string> EngineConfigs::GetConfig(std::string_view section, std::string_view key,
                                                    bool throwError) const {
  const IniFile::Section* entries = iniData_.Find(section);
  // A missing section and a missing key both end up as a null pointer here; `entries` still tells
  // them apart for the message below.
  if (const std::string* value = entries ? entries->Find(key) : nullptr) return *value;
  if (!throwError) return std::nullopt;
  throw std::out_of_range(
      entries ? fmt::format("Not found section:`{0}`, key:`{1}` config", section, key)
              : fmt::format("Not found section from ini config: {0}", section));
}

}  // namespace sweetspot
