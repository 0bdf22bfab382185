#include "platform/widgets/glyph_atlas.h"

#include <algorithm>

namespace sweetspot {

// Room for every row is set aside at once, but a row takes memory only when a glyph reaches it.
GlyphAtlas::GlyphAtlas() { pixels_.reserve(std::size_t{kWidth} * kHeight); }

std::optional<Rect> GlyphAtlas::Add(const std::uint8_t* rows, int width, int height, int pitch) {
  // A clear pixel on every side keeps the neighbours out of the filter.
  const int cellWidth = width + 2;
  const int cellHeight = height + 2;
  if (shelfEnd_ + cellWidth > kWidth) {
    shelfTop_ += shelfHeight_;
    shelfHeight_ = 0;
    shelfEnd_ = 0;
  }
  if (cellWidth > kWidth || shelfTop_ + cellHeight > kHeight) return std::nullopt;

  const int left = shelfEnd_ + 1;
  const int top = shelfTop_ + 1;
  const std::size_t reached = std::size_t{kWidth} * (shelfTop_ + cellHeight);
  if (pixels_.size() < reached) pixels_.resize(reached);
  for (int row = 0; row < height; ++row) {
    std::copy_n(rows + row * pitch, width, &pixels_[(top + row) * kWidth + left]);
  }
  shelfEnd_ += cellWidth;
  shelfHeight_ = std::max(shelfHeight_, cellHeight);
  ++revision_;

  const Vec2 size(kWidth, kHeight);
  return Rect{Vec2(left, top) / size, Vec2(left + width, top + height) / size};
}

void GlyphAtlas::Clear() {
  pixels_.clear();
  shelfTop_ = shelfHeight_ = shelfEnd_ = 0;
  ++revision_;
  ++generation_;
}

}  // namespace sweetspot
