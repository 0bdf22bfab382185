/*
 * Turns a UTF-8 string into glyph positions inside a box. The text is split into paragraphs and
 * decoded, then broken into lines and measured, again at each smaller font size until it fits or
 * the size is small enough. Only then are glyphs placed, line by line. Widths are measured in font
 * sizes, so they hold for whatever size is being tried.
 */
#include "platform/widgets/text_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/widgets/font.h"

namespace sweetspot {
namespace {

// In font sizes. Capitals and digits are what the eye centres.
constexpr float kCapitalHeight = 0.73f;
constexpr float kSmallestFontSize = 6;
constexpr float kShrinkStep = 0.95f;
// From here on come the Chinese characters, between any two of which a line may break.
constexpr char32_t kFirstIdeograph = 0x2e80;

using Line = std::u32string_view;

// Bytes that are not UTF-8 read as "?".
std::u32string Decode(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    // The count of leading ones gives the sequence length, and the mask keeps the bits after them.
    // For C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is E9.
    char32_t character = lead & (0x7f >> length);
    int missing = std::max(length - 1, 0);
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    // A sequence cut short, a stray continuation byte or a lead with more than four ones becomes
    // one "?".
    decoded += missing > 0 || length == 1 || length > 4 ? U'?' : character;
  }
  return decoded;
}

// In font sizes.
float Width(Line line) {
  float width = 0;
  for (const char32_t character : line) width += Runtime::Get<Font>().Advance(character);
  return width;
}

// As much as fits, or else the first word.
Line FirstLine(Line text, float maxWidth) {
  Line line;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    const bool mayBreak = end == text.size() || text[end] == U' ' || text[end] >= kFirstIdeograph;
    if (!mayBreak) continue;
    // The first candidate is taken unmeasured, so a word wider than the box overflows and every
    // line makes progress.
    if (!line.empty() && Width(text.substr(0, end)) > maxWidth) break;
    line = text.substr(0, end);
  }
  return line;
}

// A `maxWidth` of 0 wraps nothing.
std::vector<Line> BreakLines(const std::vector<std::u32string>& paragraphs, float maxWidth) {
  // The lines are views into the paragraphs, which must outlive them unchanged.
  std::vector<Line> lines;
  for (Line rest : paragraphs) {
    // Runs at least once, so an empty paragraph still gives a line and keeps its height.
    do {
      lines.push_back(maxWidth > 0 ? FirstLine(rest, maxWidth) : rest);
      // Spaces at a break are dropped. When nothing else is left the search gives npos, which min
      // turns into the whole rest.
      rest.remove_prefix(std::min(rest.find_first_not_of(U' ', lines.back().size()), rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

// In font sizes. The line height counts only between lines.
Vec2 Extent(const std::vector<Line>& lines, float lineHeight) {
  // Needs at least one line. Three lines at a line height of 1.2 are 3.4 high.
  Vec2 extent(0, 1 + lineHeight * (lines.size() - 1));
  for (const Line line : lines) extent.x = std::max(extent.x, Width(line));
  return extent;
}

bool Fits(Vec2 extent, Vec2 box) {
  return (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  std::vector<std::u32string> paragraphs;
  for (const std::string& paragraph : Split(text, '\n')) paragraphs.push_back(Decode(paragraph));

  float size = style.fontSize;
  std::vector<Line> lines;
  Vec2 extent;
  for (;; size *= kShrinkStep) {
    // Wrapping is done anew for each size, since smaller text gets more on a line.
    lines = BreakLines(paragraphs, style.wrap ? box.x / size : 0);
    extent = Extent(lines, style.lineHeight) * size;
    if (!style.shrink || size <= kSmallestFontSize || Fits(extent, box)) break;
  }

  // With a width of 0, text 120 wide and centred starts at -60.
  const Vec2 corner = (box - extent) * style.alignment;
  TextLayout layout{.fontSize = size, .bounds = {corner, corner + extent}};
  // Puts the middle of the capitals at the middle of the first line: at size 100 the baseline is
  // 86.5 down and capitals reach up to 13.5.
  float baseline = corner.y + size * (1 + kCapitalHeight) / 2;
  for (const Line line : lines) {
    float x = (box.x - Width(line) * size) * style.alignment.x;
    for (const char32_t character : line) {
      layout.glyphs.push_back({character, {x, baseline}});
      x += Runtime::Get<Font>().Advance(character) * size;
    }
    baseline += style.lineHeight * size;
  }
  return layout;
}

}  // namespace sweetspot
