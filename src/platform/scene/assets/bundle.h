#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/assets/asset.h"

namespace sweetspot {

// A bundle's archive opened: its own name and its assets as they are stored.
struct StoredBundle {
  // Both throw std::runtime_error with the fault in a few words, such as "the archive is cut or
  // corrupt", when the bytes are no bundle. An asset that the archive stores as it is stays within
  // the file's bytes and holds them.
  static StoredBundle ReadInPlace(const SharedBytes& file);
  // The same, with every asset a copy of its own.
  static StoredBundle Read(ByteView bytes);

  std::string name;
  std::map<std::string, SharedBytes> assets;
};

// A zip archive of named assets. While it is loaded, the assets of other bundles can refer to its
// own. Destroying it unloads it; assets that were taken from it live on with their users.
//
// Bundles are small and are read from memory, so every operation is done when it returns: a caller
// that loads asynchronously has nothing to wait for.
class Bundle {
 public:
  // Null when the bytes are cut, corrupt or no bundle, with the damage reported for the bundle
  // `file` when it is given and an error logged otherwise.
  // A picture or a sound that the archive stores as it is stays within the bytes.
  static std::shared_ptr<Bundle> FromMemory(const SharedBytes& bytes, const std::string& file = {});
  // The asset that `reference` names among the loaded bundles. Throws when there is none.
  static std::shared_ptr<Asset> Resolve(const AssetRef& reference);

  const std::string& Name() const { return name_; }

  // The same asset every time. Null when there is none of that name; null, with the bundle's
  // damage reported, when it cannot be read. A material or texture that it refers to and no loaded
  // bundle holds logs an error and is left out.
  std::shared_ptr<Asset> Load(std::string_view assetName);
  // Also null when it is no T.
  template <class T>
  std::shared_ptr<T> Load(std::string_view assetName) {
    return std::dynamic_pointer_cast<T>(Load(assetName));
  }

 private:
  struct Entry {
    // Emptied by the first load.
    SharedBytes stored;
    std::shared_ptr<Asset> asset;
  };

  std::shared_ptr<Asset> Build(const SharedBytes& stored);
  template <class T>
  std::shared_ptr<T> Follow(const AssetRef& reference);

  std::string name_;
  std::map<std::string, Entry, std::less<>> entries_;
};

// The assets that come with the program itself.
namespace BuiltIn {

// The bundle that holds them under their paths ("Shaders/RoleUI"), in the package's assets folder.
inline constexpr std::string_view kBundleFile = "builtin.bundle";

// Null when there is none at that path, or the package has no such bundle.
std::shared_ptr<Asset> Load(std::string_view path);
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(Load(path));
}

}  // namespace BuiltIn
}  // namespace sweetspot
