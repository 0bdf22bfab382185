#include "framework/loaders/texture_loader.h"

#include "framework/log.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

Held<TextureLoader> TextureLoader::Load(const std::string& path, Callback callback) {
  return AutoNew(path, std::move(callback));
}

void TextureLoader::Init() {
  assetFileBridge_ = AssetFileLoader::Load(Url());
  After(*assetFileBridge_, [this] { OnAssetLoaded(); });
}

void TextureLoader::OnAssetLoaded() {
  auto texture = std::dynamic_pointer_cast<Texture>(assetFileBridge_->ResultObject());
  if (texture) {
    desc_ = fmt::format("{0}*{1}-{2}-{3}", texture->Width(), texture->Height(), "RGBA",
                        texture->Repeats() ? "Repeat" : "Clamp");
  } else {
    Log::Error("[TextureLoader:OnAssetLoaded]Is not OK: {0}", Url());
  }
  OnFinish(std::move(texture));
}

}  // namespace sweetspot
