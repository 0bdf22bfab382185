#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/scene/assets/package_layout.h"
#include "platform/scene/component.h"

namespace sweetspot {

class Asset;
class AssetFileLoader;
template <class Loader>
class Held;

enum class VarnelResourceQuality { Sd = 2, Hd = 1, Ld = 4 };
enum class VarnelResourcePathPriorityType {
  Invalid,
  InAppPathPriority,
  PersistentDataPathPriority
};
enum class GetResourceFullPathType { Invalid, InApp, InDocument };

// Where a logical name was found. The path is empty when the type is Invalid.
struct ResourcePath {
  GetResourceFullPathType type = GetResourceFullPathType::Invalid;
  std::string fullPath;
};

// Knows where resources lie: in the application package ("streaming assets") or as copies in the
// persistent-data folder ("documents"). Its component has the loaders collected in every step.
class VarnelResourceModule final : public Component {
 public:
  using AssetCallback = std::function<void(bool isOk, std::shared_ptr<Asset> asset)>;

  static constexpr std::string_view FileProtocol = "file://";
  static constexpr std::string_view BuildPlatformName = PackageLayout::kPlatform;
  static constexpr VarnelResourceQuality Quality = VarnelResourceQuality::Sd;
  static constexpr float TextureScale = 1.0f / static_cast<int>(Quality);

  // Made on first use, on the persistent object "_ResourceModule_".
  static VarnelResourceModule& Instance();

  // Persistent copies come first until this is set. With any other priority they are never used.
  static VarnelResourcePathPriorityType ResourcePathPriorityType();
  static void SetResourcePathPriorityType(VarnelResourcePathPriorityType priority);

  static std::string ApplicationPath();
  static std::string GetAppDataPath();
  static std::string BundlesDirName();
  // These end in "/".
  static std::string ProductPathWithProtocol();
  static std::string ProductPathWithoutFileProtocol();
  static std::string DocumentResourcesPath();
  static std::string DocumentResourcesPathWithoutFileProtocol();
  static std::string BundlesPathRelative();

  // Maps the logical name and looks it up by the priority. `isLog` makes absence an error.
  static ResourcePath GetResourceFullPath(std::string_view url, bool withFileProtocol = false,
                                          bool isLog = true);
  static bool ContainsResourceUrl(std::string_view url);
  // The file's path in that one place, if it is there.
  static std::optional<std::string> TryGetDocumentResourceUrl(const std::string& url,
                                                              bool withFileProtocol);
  static std::optional<std::string> TryGetInAppStreamingUrl(const std::string& url,
                                                            bool withFileProtocol);

  static bool IsStreamingAssetsExists(std::string_view path);
  static bool IsPersistentDataExist(std::string_view path);
  // These throw when there is no such file.
  static Bytes LoadSyncFromStreamingAssets(std::string_view path);
  static Bytes LoadSyncFromPersistentDataPath(std::string_view path);
  static Bytes ReadAllBytes(const std::string& fullPath);

  // The path with the extension of bundles.
  static std::string GetAssetBundlePath(const std::string& path);
  static Held<AssetFileLoader> LoadBundleAsync(const std::string& path,
                                               AssetCallback callback = {});
  static Held<AssetFileLoader> LoadBundle(const std::string& path, AssetCallback callback = {});
  // Disposes every loader that nobody holds, and those that only they held.
  static void Collect();

  // Requests and load times go to the log while this level, at first 0, is below 2.
  static void SetLogLevel(int level);
  static void LogRequest(std::string_view resType, std::string_view resPath);
  // `begin` is an unscaled time.
  static void LogLoadTime(std::string_view resType, std::string_view resPath, double begin);

 private:
  void OnWake() override;
  void OnUpdate() override;
};

}  // namespace sweetspot
