/*
 * Serves a picture's rows from pixels in memory or by decoding its stored image, and reports
 * damage and falls back on one clear pixel when that fails.
 */
#include "platform/scene/drawing/texture.h"

#include <fmt/core.h>

#include <utility>

#include "platform/core/engine_log.h"

namespace sweetspot {

Texture::Texture(Bitmap pixels, bool repeats)
    : data_{pixels.width, pixels.height, repeats}, pixels_(std::move(pixels)) {}

Texture::Texture(TextureData data) : data_(std::move(data)) {}

namespace {

const Bitmap kClear{1, 1, Bytes(4)};

}  // namespace

ImageRows Texture::Rows() const {
  if (!pixels_.pixels.empty()) return ImageRows::Over(pixels_);
  if (std::optional<ImageRows> rows = ImageRows::Open(data_.image)) return std::move(*rows);
  ReportDamage("cannot be decoded");
  // These rows are 1 by 1 whatever Width and Height say, and they read a constant that outlives
  // the call.
  return ImageRows::Over(kClear);
}

Bitmap Texture::Pixels() const {
  ImageRows rows = Rows();
  // The picture comes whole or not at all: a failure here gives the clear pixel.
  if (std::optional<Bitmap> all = rows.Next(rows.Height())) return std::move(*all);
  ReportDamage("is damaged");
  return kClear;
}

void Texture::ReportDamage(std::string_view problem) const {
  if (bundle.empty()) {
    EngineLog::Error(fmt::format("The picture {} {}", name, problem));
  } else {
    BundleDamage::Report(bundle, fmt::format("the picture {} {}", nameInBundle, problem));
  }
}

}  // namespace sweetspot
