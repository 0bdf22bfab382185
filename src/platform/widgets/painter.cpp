/*
 * Turns pictures, outlines, glyphs and models into entries of the draw list. The methods for flat
 * shapes each make a Triangles, which joins or opens a batch, and then add vertices in widget
 * coordinates. These are mapped to the screen and tinted as they are stored, and their indices
 * count towards the last batch. So no other entry may be added while a Triangles is in use.
 * DrawModel adds an entry of its own.
 */
#include "platform/widgets/painter.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "platform/core/runtime.h"
#include "platform/widgets/font.h"

namespace sweetspot {
namespace {

// Adds triangles to the list's last batch, or to a new one when that is drawn differently.
class Triangles {
 public:
  // Only the last entry can be joined, which keeps entries in painting order. Placement and tint
  // are not compared, because they are already worked into the vertices.
  Triangles(const Painter& painter, Ink ink, const Texture* texture = nullptr)
      : painter_(painter), list_(painter.list) {
    const auto* last =
        list_.entries.empty() ? nullptr : std::get_if<TriangleBatch>(&list_.entries.back());
    if (last && last->ink == ink && last->texture == texture && last->grey == painter.grey &&
        last->clip == painter.clip) {
      return;
    }
    list_.entries.push_back(TriangleBatch{ink, texture, painter.grey, painter.clip,
                                          static_cast<std::uint32_t>(list_.indices.size())});
  }

  void AddQuad(const Rect& area, const Rect& uv, Color color) {
    const auto a = AddVertex(area.min, color, uv.min);
    const auto b = AddVertex({area.max.x, area.min.y}, color, {uv.max.x, uv.min.y});
    const auto c = AddVertex(area.max, color, uv.max);
    const auto d = AddVertex({area.min.x, area.max.y}, color, {uv.min.x, uv.max.y});
    AddIndices({a, b, c, a, c, d});
  }

  // The vertices of the outline moved inwards by `inset`; tells the first one's index.
  std::uint32_t AddRing(std::span<const Vec2> outline, float inset, Color color) {
    const std::size_t count = outline.size();
    // Turns an edge by a quarter. With y downwards and a clockwise outline that points inwards: a
    // top edge (1, 0) gives (0, 1). Neighbouring points must differ, as an edge of no length has
    // no direction.
    const auto inwards = [](Vec2 edge) { return glm::normalize(Vec2(-edge.y, edge.x)); };
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 before = inwards(outline[i] - outline[(i + count - 1) % count]);
      const Vec2 after = inwards(outline[(i + 1) % count] - outline[i]);
      // Moves the corner so that both edges shift by `inset`: normals (1, 0) and (0, 1) give (1,
      // 1), two equal ones give themselves. The floor of 0.1 keeps very sharp corners from
      // shooting far away.
      const Vec2 mitre = (before + after) / glm::max(1 + glm::dot(before, after), 0.1f);
      AddVertex(outline[i] + mitre * inset, color);
    }
    return list_.vertices.size() - count;
  }

  void JoinRings(std::uint32_t outer, std::uint32_t inner, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      // Wraps to 0 on the last side, which closes the band.
      const std::uint32_t next = (i + 1) % count;
      AddIndices({outer + i, outer + next, inner + next, outer + i, inner + next, inner + i});
    }
  }

  void FillRing(std::uint32_t ring, std::uint32_t count) {
    // A fan around the ring's first vertex, hence only for convex outlines: four vertices give 0 1
    // 2 and 0 2 3.
    for (std::uint32_t i = 2; i < count; ++i) AddIndices({ring, ring + i - 1, ring + i});
  }

 private:
  std::uint32_t AddVertex(Vec2 point, Color color, Vec2 uv = {0, 0}) {
    list_.vertices.push_back({painter_.toScreen.Apply(point), uv, color * painter_.tint});
    return list_.vertices.size() - 1;
  }

  void AddIndices(std::initializer_list<std::uint32_t> indices) {
    list_.indices.insert(list_.indices.end(), indices);
    std::get<TriangleBatch>(list_.entries.back()).indexCount += indices.size();
  }

  const Painter& painter_;
  DrawList& list_;
};

// Keeps the hue, so that only the opacity changes across a fading band.
Color Clear(Color color) { return {color.r, color.g, color.b, 0}; }

// The four cuts across one axis of a sliced picture, in the area and in the texture.
struct Cuts {
  std::array<float, 4> area;
  std::array<float, 4> uv;
};

Cuts CutsAlong(int axis, const Cutout& cutout, const Rect& area) {
  // The slice holds the near borders of x and y first, then the far ones, so `axis + 2` is the
  // border opposite `axis`.
  const auto cut = [&](const Rect& rect, float factor) -> std::array<float, 4> {
    return {rect.min[axis], rect.min[axis] + cutout.slice[axis] * factor,
            rect.max[axis] - cutout.slice[axis + 2] * factor, rect.max[axis]};
  };
  const float borders = cutout.slice[axis] + cutout.slice[axis + 2];
  // Borders too long for the area share it in proportion: 30 and 30 in a length of 40 become 20
  // each, and the middle vanishes.
  const float squeeze = borders > area.Size()[axis] ? area.Size()[axis] / borders : 1;
  // The second factor turns picture units into texture coordinates: a picture 100 wide that spans
  // 0.5 of the texture has a border of 10 at 0.05.
  return {cut(area, squeeze), cut(cutout.uv, cutout.uv.Size()[axis] / cutout.size[axis])};
}

// Scaled text is rasterised in half octaves, or an animation would need new glyphs every frame.
float RasterZoom(float zoom) { return std::exp2(std::ceil(std::log2(zoom) * 2 - 0.05f) / 2); }

}  // namespace

void Painter::DrawCutout(const Cutout& cutout, const Rect& area) const {
  if (!cutout.texture || area.IsEmpty()) return;
  Triangles triangles(*this, Ink::Picture, cutout.texture.get());
  const Cuts x = CutsAlong(0, cutout, area);
  const Cuts y = CutsAlong(1, cutout, area);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}};
      const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
      // A picture without borders has eight flat cells, so only the middle one is added.
      if (!cell.IsEmpty()) triangles.AddQuad(cell, uv, Color(1));
    }
  }
}

// Edges are smoothed by a band, one pixel wide, that fades out.
void Painter::FillOutline(std::span<const Vec2> outline, Color color) const {
  // Half a screen pixel in widget units: 0.25 at a magnification of 2.
  const float halfPixel = 0.5f / toScreen.Magnification();
  Triangles triangles(*this, Ink::Plain);
  const auto fringe = triangles.AddRing(outline, -halfPixel, Clear(color));
  const auto solid = triangles.AddRing(outline, halfPixel, color);
  triangles.JoinRings(fringe, solid, outline.size());
  triangles.FillRing(solid, outline.size());
}

void Painter::StrokeOutline(std::span<const Vec2> outline, float width, Color color) const {
  const float halfPixel = 0.5f / toScreen.Magnification();
  Triangles triangles(*this, Ink::Plain);
  // The braces evaluate in order, so the rings run from the outside in. The maximum keeps the
  // third from crossing the second when the band is thinner than a pixel.
  const std::array rings{triangles.AddRing(outline, -halfPixel, Clear(color)),
                         triangles.AddRing(outline, halfPixel, color),
                         triangles.AddRing(outline, glm::max(width - halfPixel, halfPixel), color),
                         triangles.AddRing(outline, width + halfPixel, Clear(color))};
  for (std::size_t i = 1; i < rings.size(); ++i) {
    triangles.JoinRings(rings[i - 1], rings[i], outline.size());
  }
}

void Painter::DrawText(const TextLayout& text, Color color, float outline, Vec2 shift) const {
  // The zoom is taken relative to the content scale and mostly rounded up: 1.01 still gives 1, but
  // 1.2 gives about 1.41.
  const float pixelsPerUnit = contentScale * RasterZoom(toScreen.Magnification() / contentScale);
  const std::vector<GlyphQuad> quads = Runtime::Get<Font>().Quads(text, pixelsPerUnit, outline);
  if (quads.empty()) return;

  // Upright text at its raster's own size is sharpest with its pixels on the screen's.
  const bool snaps = glm::distance(toScreen.xAxis, Vec2(pixelsPerUnit, 0)) < 1e-3f &&
                     glm::distance(toScreen.yAxis, Vec2(0, pixelsPerUnit)) < 1e-3f;
  Triangles triangles(*this, Ink::Glyphs);
  for (const auto& [area, uv] : quads) {
    Vec2 corner = area.min + shift;
    // A little over a half, so that a glyph and its outline round the same way at a tie.
    if (snaps) corner = toScreen.Undo(glm::floor(toScreen.Apply(corner) + 0.503f));
    // Snapping moves the corner alone; a changed size would resample the glyph.
    triangles.AddQuad({corner, corner + area.Size()}, uv, color);
  }
}

void Painter::DrawModel(const SceneObject& model) const {
  // The columns are the images of the world's axes and origin. The y axis is negated because the
  // screen's y grows downwards, and depth is scaled along with the rest.
  const Mat4 worldToScreen(Vec4(toScreen.xAxis, 0, 0), Vec4(-toScreen.yAxis, 0, 0),
                           Vec4(0, 0, toScreen.Magnification(), 0), Vec4(toScreen.origin, 0, 1));
  // The entry keeps the model's address, so the model must outlive the entry's use.
  list.entries.push_back(ModelEntry{&model, worldToScreen, tint, clip});
}

}  // namespace sweetspot
