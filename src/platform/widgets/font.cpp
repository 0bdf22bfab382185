#include "platform/widgets/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/core/owned.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"

namespace sweetspot {
namespace {

constexpr char kFirstFont[] = "FZLTYJT_C";
constexpr char kFallbackFont[] = "Fallback";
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
  if (result != glyph.get()) glyph.reset(result);
}

int To64ths(float pixels) { return static_cast<int>(std::lround(pixels * 64)); }

}  // namespace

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
    return advances_[character] = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  }

  OwnedGlyph Rasterize(char32_t character, int size, int outline) {
    const FT_Face face = FaceOf(character);
    Check(FT_Set_Char_Size(face, 0, size, 72, 72));
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    FT_Glyph loaded = nullptr;
    Check(FT_Get_Glyph(face->glyph, &loaded));
    OwnedGlyph glyph(loaded);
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
    Replace(glyph, [&](FT_Glyph* it) { return FT_Glyph_StrokeBorder(it, stroker, false, false); });
  }

  FT_Face FaceOf(char32_t character) {
    if (!main_) main_ = Open(name_);
    if (FT_Get_Char_Index(main_.get(), character) != 0) return main_.get();
    if (!fallback_) fallback_ = Open(kFallbackFont);
    return fallback_.get();
  }

  // By path, because FreeType then maps the file and only the pages in use take memory.
  OwnedFace Open(const std::string& name) const {
    const std::string file = Runtime::Get<Device>().PackageFolder() + "/assets/Fonts/" + name;
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), file.c_str(), 0, &face)) {
      throw std::runtime_error("Cannot open the font " + file);
    }
    return OwnedFace(face);
  }

  std::string name_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  OwnedFace main_;
  OwnedFace fallback_;
  std::map<char32_t, float> advances_;
};

Font::Font() : faces_(std::make_unique<Faces>(kFirstFont)) {}
Font::~Font() = default;

void Font::Use(std::string name) {
  if (name == faces_->Name()) return;
  faces_ = std::make_unique<Faces>(std::move(name));
  ForgetGlyphs();
}

float Font::Advance(char32_t character) { return faces_->Advance(character); }

std::vector<GlyphQuad> Font::Quads(const TextLayout& layout, float pixelsPerUnit, float outline) {
  if (layout.fontSize * pixelsPerUnit < 1) return {};
  pixelsPerUnit = std::min(pixelsPerUnit, kLargestGlyphPixels / layout.fontSize);
  const int size = To64ths(layout.fontSize * pixelsPerUnit);
  const int thickening = To64ths(outline * pixelsPerUnit);

  const auto collect = [&] {
    std::vector<GlyphQuad> quads;
    for (const auto& [character, pen] : layout.glyphs) {
      const auto [area, uv] = Glyph({character, size, thickening});
      if (area.IsEmpty()) continue;
      quads.push_back({{pen + area.min / pixelsPerUnit, pen + area.max / pixelsPerUnit}, uv});
    }
    return quads;
  };
  const std::uint64_t generation = atlas_.Generation();
  std::vector<GlyphQuad> quads = collect();
  return atlas_.Generation() == generation ? quads : collect();
}

GlyphQuad Font::Glyph(const GlyphKey& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const auto [character, size, outline] = key;
  const OwnedGlyph glyph = faces_->Rasterize(character, size, outline);
  const auto& raster = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const FT_Bitmap& bitmap = raster.bitmap;
  if (!bitmap.buffer) return glyphs_[key] = {};

  const auto add = [&] {
    return atlas_.Add(bitmap.buffer, bitmap.width, bitmap.rows, bitmap.pitch);
  };
  std::optional<Rect> uv = add();
  if (!uv) {
    ForgetGlyphs();
    uv = add();
  }
  const Vec2 corner(raster.left, -raster.top);
  return glyphs_[key] = {{corner, corner + Vec2(bitmap.width, bitmap.rows)}, uv.value_or(Rect{})};
}

void Font::ForgetGlyphs() {
  glyphs_.clear();
  atlas_.Clear();
}

}  // namespace sweetspot
