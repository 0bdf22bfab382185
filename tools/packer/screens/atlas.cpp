/*
 * Packs bitmaps onto shared sheets in two passes. Atlas::Of first gives every picture a place,
 * tallest first, while a skyline for each sheet records how far down its columns are taken. Only
 * then are the sheets made, at the size they turned out to need, and the pixels copied in. Places
 * are stored by picture index, so the sorting does not show in the result.
 */
#include "packer/screens/atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace sweetspot {
namespace {

// How far down each column of a sheet is taken.
using Skyline = std::vector<int>;

struct Corner {
  int x;
  int y;
};

// Takes the topmost room of that size.
std::optional<Corner> TakeRoom(Skyline& skyline, int width, int height) {
  std::optional<Corner> best;
  for (int x = 0; x + width <= Atlas::kSheetSide; ++x) {
    // A column as deep as its left neighbour cannot offer a higher spot than that neighbour did,
    // so it is skipped.
    if (x > 0 && skyline[x] == skyline[x - 1]) continue;
    const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
    if (y + height <= Atlas::kSheetSide && (!best || y < best->y)) best = Corner{x, y};
  }
  // A 100 by 50 picture asks for 104 by 54. On an empty sheet, columns 0 to 103 become 54 and its
  // place is (2, 2).
  if (best) std::fill_n(skyline.begin() + best->x, width, best->y + height);
  return best;
}

Atlas::Place PlacePicture(std::vector<Skyline>& skylines, const Bitmap& picture) {
  // Ends because a picture within kLargestPicture fits on a fresh sheet.
  for (std::size_t sheet = 0;; ++sheet) {
    if (sheet == skylines.size()) skylines.emplace_back(Atlas::kSheetSide);
    const auto corner = TakeRoom(skylines[sheet], picture.width + 2 * Atlas::kMargin,
                                 picture.height + 2 * Atlas::kMargin);
    if (corner) return {sheet, corner->x + Atlas::kMargin, corner->y + Atlas::kMargin};
  }
}

Bitmap ClearSheet(const Skyline& skyline) {
  // Pictures fill the columns from the left without a gap, so the first untouched one gives the
  // width.
  const int width = std::ranges::find(skyline, 0) - skyline.begin();
  const int height = std::ranges::max(skyline);
  return {width, height, Bytes(4 * width * height)};
}

void CopyWithMargin(const Bitmap& picture, const Atlas::Place& place, Bitmap& sheet) {
  for (int y = -Atlas::kMargin; y < picture.height + Atlas::kMargin; ++y) {
    for (int x = -Atlas::kMargin; x < picture.width + Atlas::kMargin; ++x) {
      // Clamping repeats the edge in the margin: x of -2 and of -1 both read column 0.
      const int from = std::clamp(y, 0, picture.height - 1) * picture.width +
                       std::clamp(x, 0, picture.width - 1);
      const int to = (place.y + y) * sheet.width + place.x + x;
      std::copy_n(&picture.pixels[4 * from], 4, &sheet.pixels[4 * to]);
    }
  }
}

}  // namespace

Atlas Atlas::Of(const std::vector<Bitmap>& pictures) {
  std::vector<std::size_t> tallestFirst(pictures.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, {}, [&](std::size_t i) { return -pictures[i].height; });

  Atlas atlas{.places = std::vector<Place>(pictures.size())};
  std::vector<Skyline> skylines;
  for (const std::size_t i : tallestFirst) atlas.places[i] = PlacePicture(skylines, pictures[i]);
  for (const Skyline& skyline : skylines) atlas.sheets.push_back(ClearSheet(skyline));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    CopyWithMargin(pictures[i], atlas.places[i], atlas.sheets[atlas.places[i].sheet]);
  }
  return atlas;
}

}  // namespace sweetspot
