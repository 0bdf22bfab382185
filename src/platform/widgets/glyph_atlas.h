#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/bytes.h"
#include "platform/widgets/geometry.h"

namespace sweetspot {

// The picture that holds the rasterised glyphs: one byte of coverage a pixel, rows from the top.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 2048;

  GlyphAtlas();

  // As many rows as glyphs have reached; those below are clear.
  const Bytes& Pixels() const { return pixels_; }
  int Rows() const { return static_cast<int>(pixels_.size() / kWidth); }
  // Changes whenever the pixels do.
  std::uint64_t Revision() const { return revision_; }
  // Changes whenever the atlas is emptied, which spoils all quads made before.
  std::uint64_t Generation() const { return generation_; }

  // Copies a glyph in and tells its texture coordinates; none when there is no room.
  std::optional<Rect> Add(const std::uint8_t* rows, int width, int height, int pitch);
  void Clear();

 private:
  Bytes pixels_;
  std::uint64_t revision_ = 1;
  std::uint64_t generation_ = 1;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfEnd_ = 0;
};

}  // namespace sweetspot
