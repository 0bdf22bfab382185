/*
 * Loads a UI package in a chain of steps: the descriptor, the package made from it, its atlases
 * one at a time, and a trial of its components. Each loader's callback starts the next step, and
 * the chain ends in OnLoadComplete. The loaders are kept as members because the toolkit reads file
 * contents from them through FileFor.
 */
#include "framework/resources/res_load_msg_fui.h"

#include "framework/log.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/building/component_builder.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {

WidgetPackage* UIPackageAsset::Package() const { return WidgetFactory::Inst().FindPackage(name); }

void ResLoadMsgFUI::StartLoad() {
  LogW::Info("start to load url:{0}", LoadURL());
  descriptorLoader_ = AssetFileLoader::Load(LoadURL() + "_fui.bytes");
  After(*descriptorLoader_, [this](bool isOk) {
    LogW::Info("complete load url:{0}", LoadURL());
    // No package has been added yet, so this failure has nothing to remove and does not go through
    // Fail.
    isOk ? OnDescriptorLoaded() : OnLoadComplete(false, nullptr);
  });
}

void ResLoadMsgFUI::Dispose() {
  descriptorLoader_.Release();
  atlasLoaders_.clear();
}

void ResLoadMsgFUI::OnDescriptorLoaded() {
  // The toolkit may call this after the message is gone. The weak pointer is tested before `this`
  // is used, and the answer is then an empty file.
  const auto source = [this, weak = weak_from_this()](const std::string& name,
                                                      const std::string& extension) {
    return weak.expired() ? PackageFile() : FileFor(name, extension);
  };
  const WidgetPackage& package = WidgetFactory::Inst().AddPackage(LoadURL(), source);
  if (!package.IsReadable()) {
    Fail();
    return;
  }
  filesLeft_ = package.Files();
  if (filesLeft_.size() > 1) LogW::Warning("UI package:{0} is more than 1 altas", package.Name());
  LoadNextAtlas();
}

void ResLoadMsgFUI::LoadNextAtlas() {
  if (filesLeft_.empty()) {
    TryComponents();
    return;
  }
  // Files are taken from the back, so {a, b} loads b first and then a.
  const std::string file = std::move(filesLeft_.back());
  filesLeft_.pop_back();
  LogW::Info("start to load file url:{0}", file);
  // FileFor gets name and extension apart, so the key drops the extension: "ui_atlas0.png" is
  // stored under "ui_atlas0". A name without a dot is kept whole.
  AssetFileLoader& loader =
      *(atlasLoaders_[file.substr(0, file.rfind('.'))] = AssetFileLoader::Load(file));
  After(loader, [this, file, &loader](bool isOk) {
    LogW::Info("complete load file url:{0}", file);
    isOk&& dynamic_cast<Texture*>(loader.ResultObject().get()) ? LoadNextAtlas() : Fail();
  });
}

// A package that the packer wrote whole can still describe what the toolkit cannot build. The load
// fails then, rather than the panel that is first opened some time later.
void ResLoadMsgFUI::TryComponents() {
  try {
    ComponentBuilder::TryAll(*WidgetFactory::Inst().FindPackage(LoadURL()));
  } catch (const ScreenFault& fault) {
    BundleDamage::Report(descriptorLoader_->ResultObject()->bundle, fault.what());
    Fail();
    return;
  }
  OnLoadComplete(true, std::make_shared<UIPackageAsset>(LoadURL()));
}

void ResLoadMsgFUI::Fail() {
  // Removal comes first, so that a requester that hears of the failure no longer finds the
  // package.
  WidgetFactory::Inst().RemovePackage(LoadURL());
  OnLoadComplete(false, nullptr);
}

PackageFile ResLoadMsgFUI::FileFor(const std::string& name, const std::string& extension) const {
  if (extension == ".bytes") {
    const auto* data = dynamic_cast<DataAsset*>(descriptorLoader_->ResultObject().get());
    return data ? PackageFile(data->Content()) : PackageFile();
  }
  LogW::Info("~~~~~~~~~~~~~~~ url is:{0}, extension:{1}", name, extension);
  const auto atlas = atlasLoaders_.find(name);
  if (atlas == atlasLoaders_.end()) return {};
  return std::dynamic_pointer_cast<const Texture>(atlas->second->ResultObject());
}

}  // namespace sweetspot
