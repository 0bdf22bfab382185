#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/bitmap.h"

namespace sweetspot {

// Pictures arranged on as few sheets as they fit on. Each has a margin that repeats its edge, so
// filtering never reaches its neighbours.
struct Atlas {
  static constexpr int kSheetSide = 2048;
  static constexpr int kMargin = 2;
  static constexpr int kLargestPicture = kSheetSide - 2 * kMargin;

  struct Place {
    std::size_t sheet;
    int x;
    int y;
  };

  // No side of a picture may be longer than kLargestPicture.
  static Atlas Of(const std::vector<Bitmap>& pictures);

  // Each is cut down to the part that is used.
  std::vector<Bitmap> sheets;
  // In the order of the pictures.
  std::vector<Place> places;
};

}  // namespace sweetspot
