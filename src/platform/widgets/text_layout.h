#pragma once

#include <string_view>
#include <vector>

#include "platform/widgets/geometry.h"

namespace sweetspot {

struct TextStyle {
  float fontSize = 28;
  // Where the text stands in its box: (0, 0) is top left, (0.5, 0.5) the middle.
  Vec2 alignment{0.5f};
  // In font sizes.
  float lineHeight = 1.2f;
  bool wrap = false;
  // Lowers the font size until the text fits its box.
  bool shrink = true;
};

struct PlacedGlyph {
  char32_t character;
  // Its start on the baseline.
  Vec2 pen;
};

// Text set in a box whose top left corner is (0, 0), with y downwards. It is the same at whatever
// resolution it is drawn.
struct TextLayout {
  float fontSize = 0;
  Rect bounds;
  std::vector<PlacedGlyph> glyphs;
};

// Sets UTF-8 text. A side of the box that is 0 does not limit it: the text is aligned about 0.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace sweetspot
