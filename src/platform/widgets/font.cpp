/*
 * Turns laid out text into textured quads, and checks font files for damage. Quads asks for each
 * glyph by character, size and outline; one not seen before is rasterised through FreeType, packed
 * into the atlas and remembered. The remembered glyphs point into the atlas, so the two are
 * emptied together, when the atlas is full or the typeface changes. Faces opens font files only
 * when a character first needs them.
 */
#include "platform/widgets/font.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <type_traits>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/core/owned.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/assets/package_layout.h"

namespace sweetspot {
namespace {

// Larger text is magnified, so that one headline cannot fill the atlas.
constexpr float kLargestGlyphPixels = 192;

using OwnedFace = Owned<FT_FaceRec_, FT_Done_Face>;
using OwnedGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

void Check(FT_Error error) {
  if (error) throw std::runtime_error("FreeType failed with error " + std::to_string(error));
}

// For FreeType's operations that put a new glyph in the place of the old.
template <class Operation>
void Replace(OwnedGlyph& glyph, Operation operation) {
  FT_Glyph result = glyph.get();
  Check(operation(&result));
  // The old glyph is freed only once the operation has succeeded and returned another. If it
  // throws, the owner still holds the old one.
  if (result != glyph.get()) glyph.reset(result);
}

// FreeType measures in 64ths: 1.5 pixels become 96.
int To64ths(float pixels) { return static_cast<int>(std::lround(pixels * 64)); }

// The sum of the big-endian words of a font's table, its last one filled up with zeros.
std::uint32_t TableChecksum(ByteView table) {
  std::uint32_t sum = 0;
  std::size_t at = 0;
  // Word by word, as the machine reads them, since this is most of the start check's time.
  for (; at + 4 <= table.size(); at += 4) {
    std::uint32_t word;
    std::memcpy(&word, table.data() + at, sizeof word);
    sum += std::endian::native == std::endian::big ? word : __builtin_bswap32(word);
  }
  // The first byte left over is the highest of its word: 0x12 0x34 adds 0x12340000.
  for (int shift = 24; at < table.size(); ++at, shift -= 8)
    sum += std::uint32_t{table[at]} << shift;
  return sum;
}

// The offsets of the faces' table directories: many in a collection, else one at the start.
std::vector<std::uint32_t> FaceDirectories(ByteView font) {
  const auto cut = [] { return std::runtime_error("the font is cut short"); };
  // Both kinds of header take 12 bytes, and a collection's count of faces is in the last four.
  if (font.size() < 12) throw cut();
  if (AsText(font.first(4)) != "ttcf") return {0};
  const std::uint32_t count = BigEndian<std::uint32_t>(font.subspan(8));
  // Divided rather than multiplied, so that a huge count cannot overflow. Three faces need 24
  // bytes in all.
  if (count > (font.size() - 12) / 4) throw cut();
  std::vector<std::uint32_t> directories;
  for (std::uint32_t i = 0; i < count; ++i) {
    directories.push_back(BigEndian<std::uint32_t>(font.subspan(12 + 4 * i)));
  }
  return directories;
}

// The faces of a collection share tables, which `checked` holds by their offsets.
void CheckTables(ByteView font, std::uint32_t directory, std::set<std::uint32_t>& checked) {
  const auto cut = [] { return std::runtime_error("the font is cut short"); };
  // The first test keeps the unsigned subtraction from wrapping round.
  if (directory > font.size() || font.size() - directory < 12) throw cut();
  const ByteView tables = font.subspan(directory);
  const std::size_t count = BigEndian<std::uint16_t>(tables.subspan(4));
  if (count > (tables.size() - 12) / 16) throw cut();
  for (std::size_t i = 0; i < count; ++i) {
    // An entry holds the tag, checksum, offset and length, four bytes each.
    const ByteView entry = tables.subspan(12 + 16 * i, 16);
    const std::string_view tag = AsText(entry.first(4));
    const std::uint32_t offset = BigEndian<std::uint32_t>(entry.subspan(8));
    const std::uint32_t length = BigEndian<std::uint32_t>(entry.subspan(12));
    // Comes before the skip below, so the bounds of "head" and of shared tables are checked too.
    if (offset > font.size() || length > font.size() - offset) throw cut();
    // The header's sum leaves out a field that tools fill in differently, and some fonts that we
    // ship do not agree with it.
    if (tag == "head" || !checked.insert(offset).second) continue;
    if (TableChecksum(font.subspan(offset, length)) != BigEndian<std::uint32_t>(entry.subspan(4))) {
      throw std::runtime_error(fmt::format("the font's table {} is damaged", tag));
    }
  }
}

}  // namespace

// The FreeType side of one typeface: its library, its faces, opened on demand, and the advances
// read so far.
class Font::Faces {
 public:
  explicit Faces(std::string name) : name_(std::move(name)) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    library_.reset(library);
  }

  const std::string& Name() const { return name_; }

  float Advance(char32_t character) {
    if (const auto known = advances_.find(character); known != advances_.end()) {
      return known->second;
    }
    const FT_Face face = FaceOf(character);
    Check(FT_Load_Char(face, character, FT_LOAD_NO_SCALE));
    // Unscaled font units over the units of an em, so one remembered value serves every size: 500
    // of 1000 gives 0.5.
    return advances_[character] = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  }

  OwnedGlyph Rasterize(char32_t character, int size, int outline) {
    const FT_Face face = FaceOf(character);
    // At 72 dots per inch a point is a pixel, so the size is in 64ths of a pixel. The width of 0
    // means the same as the height.
    Check(FT_Set_Char_Size(face, 0, size, 72, 72));
    // Embedded bitmaps are refused because the stroker needs an outline.
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    FT_Glyph loaded = nullptr;
    Check(FT_Get_Glyph(face->glyph, &loaded));
    OwnedGlyph glyph(loaded);
    // Must come before the rendering, which leaves only a bitmap.
    if (outline > 0) Thicken(glyph, outline);
    Replace(glyph, [](FT_Glyph* it) {
      return FT_Glyph_To_Bitmap(it, FT_RENDER_MODE_NORMAL, nullptr, false);
    });
    return glyph;
  }

 private:
  void Thicken(OwnedGlyph& glyph, int outline) const {
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(library_.get(), &stroker));
    const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone is a filled shape grown by the radius on every side, not a hollow
    // ring. The old glyph is not destroyed here, as Replace frees it.
    Replace(glyph, [&](FT_Glyph* it) { return FT_Glyph_StrokeBorder(it, stroker, false, false); });
  }

  FT_Face FaceOf(char32_t character) {
    if (!main_) main_ = Open(name_);
    // Index 0 means that the face lacks the character. One that both lack is drawn as the
    // fallback's own sign for a missing glyph.
    if (FT_Get_Char_Index(main_.get(), character) != 0) return main_.get();
    if (!fallback_) fallback_ = Open(std::string(kFallback));
    return fallback_.get();
  }

  // By path, because FreeType then maps the file and only the pages in use take memory.
  OwnedFace Open(const std::string& name) const {
    const std::string file = fmt::format("{}/assets/{}/{}", Runtime::Get<Device>().PackageFolder(),
                                         PackageLayout::kFontsFolder, name);
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), file.c_str(), 0, &face)) {
      throw std::runtime_error("Cannot open the font " + file);
    }
    return OwnedFace(face);
  }

  std::string name_;
  // Declared before the faces, so that it is destroyed after them; closing the library closes its
  // faces too, and they must not be freed twice.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  OwnedFace main_;
  OwnedFace fallback_;
  std::map<char32_t, float> advances_;
};

void Font::CheckFile(ByteView font) {
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  const Owned<FT_LibraryRec_, FT_Done_FreeType> owner(library);
  const std::vector<std::uint32_t> directories = FaceDirectories(font);
  std::set<std::uint32_t> checked;
  for (std::size_t face = 0; face < directories.size(); ++face) {
    // The tables are checked before FreeType opens the face. The set of offsets is kept across
    // faces, so a table they share is summed once.
    CheckTables(font, directories[face], checked);
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()),
                           static_cast<FT_Long>(face), &opened)) {
      throw std::runtime_error("the font cannot be opened");
    }
    FT_Done_Face(opened);
  }
}

Font::Font() : faces_(std::make_unique<Faces>(std::string(kFirst))) {}
// Defined here, where Faces is complete, as deleting it requires.
Font::~Font() = default;

void Font::Use(std::string name) {
  if (name == faces_->Name()) return;
  faces_ = std::make_unique<Faces>(std::move(name));
  // A glyph's key does not name its font, so the old font's glyphs would otherwise be found for
  // the new one.
  ForgetGlyphs();
}

float Font::Advance(char32_t character) { return faces_->Advance(character); }

std::vector<GlyphQuad> Font::Quads(const TextLayout& layout, float pixelsPerUnit, float outline) {
  // Text less than a pixel high gives no quads. This also keeps a font size of 0 out of the
  // division below.
  if (layout.fontSize * pixelsPerUnit < 1) return {};
  // Size 100 at 4 pixels a unit would be 400 pixels high, so the scale drops to 1.92. The areas
  // are divided by the same scale, so the text keeps its size in the layout.
  pixelsPerUnit = std::min(pixelsPerUnit, kLargestGlyphPixels / layout.fontSize);
  const int size = To64ths(layout.fontSize * pixelsPerUnit);
  const int thickening = To64ths(outline * pixelsPerUnit);

  const auto collect = [&] {
    std::vector<GlyphQuad> quads;
    for (const auto& [character, pen] : layout.glyphs) {
      const auto [area, uv] = Glyph({character, size, thickening});
      // A space, for one, has no picture.
      if (area.IsEmpty()) continue;
      quads.push_back({{pen + area.min / pixelsPerUnit, pen + area.max / pixelsPerUnit}, uv});
    }
    return quads;
  };
  const std::uint64_t generation = atlas_.Generation();
  std::vector<GlyphQuad> quads = collect();
  // A full atlas is emptied midway, which makes the quads collected before that point to the wrong
  // places. The changed generation reveals it, and all are collected again.
  return atlas_.Generation() == generation ? quads : collect();
}

GlyphQuad Font::Glyph(const GlyphKey& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const auto [character, size, outline] = key;
  const OwnedGlyph glyph = faces_->Rasterize(character, size, outline);
  const auto& raster = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const FT_Bitmap& bitmap = raster.bitmap;
  // The empty result is remembered too, so a space is not rasterised each time.
  if (!bitmap.buffer) return glyphs_[key] = {};

  const auto add = [&] {
    return atlas_.Add(bitmap.buffer, bitmap.width, bitmap.rows, bitmap.pitch);
  };
  std::optional<Rect> uv = add();
  if (!uv) {
    // Makes room by dropping every glyph. One that still does not fit is remembered with an empty
    // uv.
    ForgetGlyphs();
    uv = add();
  }
  // FreeType's top counts upwards from the baseline, while y grows downwards here. With left 2 and
  // top 30, a bitmap of 20 by 30 spans (2, -30) to (22, 0).
  const Vec2 corner(raster.left, -raster.top);
  return glyphs_[key] = {{corner, corner + Vec2(bitmap.width, bitmap.rows)}, uv.value_or(Rect{})};
}

void Font::ForgetGlyphs() {
  glyphs_.clear();
  atlas_.Clear();
}

}  // namespace sweetspot
