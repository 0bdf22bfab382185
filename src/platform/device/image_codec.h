#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/bitmap.h"

namespace sweetspot {

// A PNG, a JPEG or the first frame of a GIF; none for anything else.
std::optional<Bitmap> DecodeImage(ByteView bytes);

// A picture that is decoded a band of rows at a time, top first, so that a large one never lies in
// memory whole beside the graphics card's copy. The bytes must outlive it.
class ImageRows {
 public:
  // None for what DecodeImage cannot read.
  static std::optional<ImageRows> Open(ByteView bytes);
  // The rows of a picture in memory, which must outlive it.
  static ImageRows Over(const Bitmap& bitmap);
  ImageRows(ImageRows&&) noexcept;
  ImageRows& operator=(ImageRows&&) noexcept;
  ~ImageRows();

  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowsLeft() const { return height_ - nextRow_; }
  // The next `count` rows, or as many as are left. None when the rest of the picture is damaged;
  // after that no rows are left.
  std::optional<Bitmap> Next(int count);

 private:
  class Png;

  ImageRows(int width, int height);

  int width_;
  int height_;
  int nextRow_ = 0;
  // A PNG read as it goes, any other picture decoded whole, or one that is someone else's; nothing
  // once every row has been handed over.
  std::variant<std::monostate, std::unique_ptr<Png>, Bitmap, const Bitmap*> source_;
};

// Both throw on failure.
Bytes EncodePng(const Bitmap& bitmap);
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace sweetspot
