#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/loaders/asset_file_loader.h"
#include "framework/resources/abs_res_load_msg.h"
#include "platform/widgets/widget_package.h"

namespace sweetspot {

// The resource of a UI package. The package itself belongs to the toolkit.
class UIPackageAsset final : public Asset {
 public:
  explicit UIPackageAsset(std::string path) { name = std::move(path); }

  // Null once it has been removed.
  WidgetPackage* Package() const;
};

// Adds a UI package to the toolkit: its descriptor, then its atlases one by one. If any of them
// fails, so does the load, and the toolkit is left without the package.
class ResLoadMsgFUI final : public AbsResLoadMsg {
 public:
  void StartLoad() override;
  void Dispose() override;

 private:
  void OnDescriptorLoaded();
  void LoadNextAtlas();
  void TryComponents();
  void Fail();
  PackageFile FileFor(const std::string& name, const std::string& extension) const;

  Held<AssetFileLoader> descriptorLoader_;
  std::map<std::string, Held<AssetFileLoader>> atlasLoaders_;
  std::vector<std::string> filesLeft_;
};

}  // namespace sweetspot
