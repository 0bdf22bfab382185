#pragma once

#include <cstdint>

#include "platform/core/bitmap.h"
#include "platform/device/image_codec.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// A texture as a bundle stores it.
struct TextureData {
  int width = 0;
  int height = 0;
  bool repeats = false;
  // A PNG file of that size.
  SharedBytes image;
};

// A picture that never changes, drawn with bilinear filtering.
class Texture final : public Asset {
 public:
  explicit Texture(Bitmap pixels, bool repeats = false);
  explicit Texture(TextureData data);

  int Width() const { return data_.width; }
  int Height() const { return data_.height; }
  // Whether coordinates beyond the edge wrap around; otherwise they are clamped.
  bool Repeats() const { return data_.repeats; }
  // Decoded at each call, a band of rows at a time: the renderer keeps the only whole copy, and a
  // run that draws nothing has none. A picture that cannot be decoded logs an error and is clear.
  // The rows need this texture.
  ImageRows Rows() const;
  // All rows at once.
  Bitmap Pixels() const;

  std::uint64_t Id() const { return id_.Value(); }

  // Tells that the picture "cannot be decoded" or "is damaged": as its bundle's damage when it
  // comes from one, or as an error.
  void ReportDamage(std::string_view problem) const;

 private:
  TextureData data_;
  Bitmap pixels_;
  UniqueId id_;
};

}  // namespace sweetspot
