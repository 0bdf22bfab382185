/*
 * Loads a package in one coroutine: first the atlas, then the descriptor, then the registration
 * with the widget factory. A load that runs to its end calls onComplete once, with false as soon
 * as either file fails, or else with whether the package is readable.
 */
#include "framework/extras/ui_package_wrapper.h"

#include "framework/loaders/texture_loader.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {

UIPackageWrapper::UIPackageWrapper(std::string name, std::function<void(bool)> onComplete) {
  loading_.Start(Load(std::move(name), std::move(onComplete)));
}

// Takes its parameters by value, since the coroutine outlives the constructor's arguments and
// needs them after each wait.
Routine UIPackageWrapper::Load(std::string name, std::function<void(bool)> onComplete) {
  const auto atlasLoader = TextureLoader::Load(name + "_atlas0.png");
  while (!atlasLoader->IsCompleted()) co_await NextFrame();
  const std::shared_ptr<const Texture> atlas = atlasLoader->ResultObject();
  if (!atlas) co_return onComplete(false);

  const auto descriptorLoader = AssetFileLoader::Load(name + "_fui.bytes");
  while (!descriptorLoader->IsCompleted()) co_await NextFrame();
  const auto descriptor = std::dynamic_pointer_cast<DataAsset>(descriptorLoader->ResultObject());
  if (!descriptor) co_return onComplete(false);

  // Ignores the file's name and chooses by extension alone: ".bytes" gets the descriptor, anything
  // else the atlas.
  const auto files = [atlas, descriptor](const std::string&, const std::string& extension) {
    return extension == ".bytes" ? PackageFile(descriptor->Content()) : PackageFile(atlas);
  };
  onComplete(WidgetFactory::Inst().AddPackage("fui/main", files).IsReadable());
}

}  // namespace sweetspot
