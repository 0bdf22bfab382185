#include "platform/scene/drawing/texture.h"

#include <utility>

#include "platform/core/engine_log.h"
#include "platform/device/image_codec.h"

namespace sweetspot {

Texture::Texture(Bitmap pixels, bool repeats)
    : data_{pixels.width, pixels.height, repeats}, pixels_(std::move(pixels)) {}

Texture::Texture(TextureData data) : data_(std::move(data)) {}

Bitmap Texture::Pixels() const {
  if (!pixels_.pixels.empty()) return pixels_;
  if (std::optional<Bitmap> decoded = DecodeImage(data_.image)) {
    return std::move(*decoded);
  }
  EngineLog::Error("The picture " + name + " cannot be decoded");
  return {1, 1, Bytes(4)};
}

}  // namespace sweetspot
