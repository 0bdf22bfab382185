#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/widgets/glyph_atlas.h"
#include "platform/widgets/text_layout.h"

namespace sweetspot {

struct GlyphQuad {
  // In the units of the layout.
  Rect area;
  Rect uv;
};

// The typeface of all text, a service of the Runtime. Fonts are files in the package's
// assets/Fonts; one that is missing throws when text first needs it. Characters that the typeface
// lacks come from the font "Fallback", which is opened only then.
class Font {
 public:
  // The fonts that the package must hold: the first typeface, and the fallback.
  static constexpr std::string_view kFirst = "FZLTYJT_C";
  static constexpr std::string_view kFallback = "Fallback";

  // Reads a font file as FreeType will, and further: every table of each of its faces must lie
  // within the file and hold its own checksum, which finds damage in glyphs that no text has
  // needed yet. Throws std::runtime_error with the fault in a few words, such as "the font is cut
  // short". It needs no Runtime.
  static void CheckFile(ByteView font);

  Font();
  ~Font();

  // Sets all text in the font of that name from now on.
  void Use(std::string name);

  // In font sizes.
  float Advance(char32_t character);
  // The layout's glyphs, rasterised at `pixelsPerUnit` and thickened by `outline` units. They hold
  // until the atlas's generation changes.
  std::vector<GlyphQuad> Quads(const TextLayout& layout, float pixelsPerUnit, float outline = 0);
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  class Faces;
  // The character, and its size and outline in 64ths of a pixel.
  using GlyphKey = std::tuple<char32_t, int, int>;

  // The area is in pixels from the pen.
  GlyphQuad Glyph(const GlyphKey& key);
  void ForgetGlyphs();

  std::unique_ptr<Faces> faces_;
  GlyphAtlas atlas_;
  std::map<GlyphKey, GlyphQuad> glyphs_;
};

}  // namespace sweetspot
