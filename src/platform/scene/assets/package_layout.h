#pragma once

#include <string>
#include <string_view>

// Where the application package keeps its bundles and fonts, as the packer writes them and the game
// and its start check read them.
namespace sweetspot::PackageLayout {

// The platform that the bundles are made for. It names their folder and their manifest.
inline constexpr std::string_view kPlatform = "Android";
// Under assets/, the folder of the platforms' bundle folders.
inline constexpr std::string_view kBundlesFolder = "Bundles";
// That every bundle's file name ends in.
inline constexpr std::string_view kBundleExtension = ".bytes";
// The manifest is the bundle named after the platform, holding one asset of this name.
inline constexpr std::string_view kManifestAsset = "AssetBundleManifest";
// Under assets/, the folder of the fonts, each a file named after the font.
inline constexpr std::string_view kFontsFolder = "Fonts";

// "Bundles/Android", the folder under assets/ that holds the bundles under their names.
std::string BundleFolder();
// The bundle that the game loads by `loadPath`: "Effect/Spark.prefab" is
// "effect/spark.prefab.bytes".
std::string BundleOf(std::string_view loadPath);
// The asset that a bundle holds, named after its file less the last extension, in lower case:
// "role/rookie.prefab.bytes" holds "rookie.prefab".
std::string AssetOf(std::string_view bundle);

}  // namespace sweetspot::PackageLayout
