#include "platform/render/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/scene/drawing/mesh.h"
#include "platform/widgets/glyph_atlas.h"

namespace sweetspot {
namespace {

constexpr std::int64_t kFramesKept = 300;
// A quarter of a megabyte of the widest atlas.
constexpr int kRowsPerUpload = 32;
// The least height of OpenGL's copy of the glyph atlas.
constexpr int kFewestGlyphRows = 64;

// Textures go up through a unit that no draw uses.
void BindForUpload(GLuint texture, bool repeats) {
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

// A part's rows, with its columns clamped to the picture, as a clamping filter reads them.
class PartRows {
 public:
  PartRows(const TexelRect& part, int rows) : part_(part) {
    pixels_.reserve(std::size_t{4} * Width() * rows);
  }

  int Width() const { return part_.max.x - part_.min.x; }
  const std::uint8_t* Data() const { return pixels_.data(); }

  void Add(std::span<const std::uint8_t> row) {
    const int lastColumn = static_cast<int>(row.size() / 4) - 1;
    for (int x = part_.min.x; x < part_.max.x; ++x) {
      const std::uint8_t* texel = &row[4 * std::clamp(x, 0, lastColumn)];
      const int alpha = texel[3];
      for (int channel = 0; channel < 3; ++channel) {
        pixels_.push_back(static_cast<std::uint8_t>((texel[channel] * alpha + 127) / 255));
      }
      pixels_.push_back(static_cast<std::uint8_t>(alpha));
    }
  }

 private:
  TexelRect part_;
  Bytes pixels_;
};

// Each part at its place, a band of rows at a time, so that a large picture never lies whole in
// memory beside OpenGL's copy. False when the picture turns out to be damaged part of the way down.
bool Upload(ImageRows rows, std::span<const PictureCopy::Part> parts, glm::ivec2 size) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const int height = rows.Height();
  int lowest = 0;
  for (const auto& part : parts) lowest = std::max(lowest, std::clamp(part.from.max.y, 1, height));
  while (rows.RowsLeft() > 0) {
    const int bandTop = height - rows.RowsLeft();
    if (bandTop >= lowest) break;
    const std::optional<Bitmap> band = rows.Next(kRowsPerUpload);
    if (!band) return false;
    const int bandEnd = bandTop + band->height;
    const std::size_t rowBytes = std::size_t{4} * band->width;
    for (const auto& [from, at] : parts) {
      // The rows above and below the picture repeat its first and last.
      const int first = bandTop == 0 ? from.min.y : std::max(from.min.y, bandTop);
      const int last = bandEnd == height ? from.max.y : std::min(from.max.y, bandEnd);
      if (first >= last) continue;
      PartRows texels(from, last - first);
      for (int y = first; y < last; ++y) {
        const int source = std::clamp(y, bandTop, bandEnd - 1) - bandTop;
        texels.Add(std::span(band->pixels).subspan(source * rowBytes, rowBytes));
      }
      glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y + first - from.min.y, texels.Width(),
                      last - first, GL_RGBA, GL_UNSIGNED_BYTE, texels.Data());
    }
  }
  return true;
}

// Joins the rectangles that overlap, until none do.
std::vector<TexelRect> Join(std::vector<TexelRect> rects) {
  const auto corners = [](const TexelRect& rect) {
    return std::tuple(rect.min.x, rect.min.y, rect.max.x, rect.max.y);
  };
  std::ranges::sort(rects, {}, corners);
  const auto same = [&](const TexelRect& a, const TexelRect& b) {
    return corners(a) == corners(b);
  };
  rects.erase(std::ranges::unique(rects, same).begin(), rects.end());
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (!rects[i].Overlaps(rects[j])) continue;
        rects[i] = {glm::min(rects[i].min, rects[j].min), glm::max(rects[i].max, rects[j].max)};
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        j = i;
      }
    }
  }
  return rects;
}

// Rows of parts, the tallest first, as wide as the picture. Returns the copy's size.
glm::ivec2 Pack(std::vector<PictureCopy::Part>& parts, int pictureWidth) {
  std::ranges::stable_sort(parts, std::greater{},
                           [](const auto& part) { return part.from.max.y - part.from.min.y; });
  glm::ivec2 size{0}, corner{0};
  int rowHeight = 0;
  for (auto& part : parts) {
    const glm::ivec2 extent = part.from.max - part.from.min;
    if (corner.x > 0 && corner.x + extent.x > std::max(pictureWidth, extent.x)) {
      corner = {0, corner.y + rowHeight};
      rowHeight = 0;
    }
    part.at = corner;
    corner.x += extent.x;
    rowHeight = std::max(rowHeight, extent.y);
    size = glm::max(size, corner + glm::ivec2(0, rowHeight));
  }
  return glm::max(size, glm::ivec2(1));
}

}  // namespace

GpuVertex VertexOf(const MeshData& mesh, std::size_t index) {
  return {.position = mesh.positions[index],
          .normal = mesh.normals.empty() ? kUp : mesh.normals[index],
          .color = mesh.colors.empty() ? ~0u : mesh.colors[index],
          .uv = mesh.uv.empty() ? Vec2(0) : mesh.uv[index]};
}

GpuMesh::GpuMesh() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto describe = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
  };
  describe(0, 3, GL_FLOAT, offsetof(GpuVertex, position));
  describe(1, 3, GL_FLOAT, offsetof(GpuVertex, normal));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  describe(3, 2, GL_FLOAT, offsetof(GpuVertex, uv));
}

void GpuMesh::Fill(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
  indexCount_ = indices.size();
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

const GpuMesh& GpuCache::Get(const Mesh& mesh) {
  Entry<GpuMesh>& entry = meshes_[mesh.Id()];
  entry.lastUse = frame_;
  if (std::exchange(entry.revision, mesh.Revision()) == mesh.Revision()) return entry.copy;

  const MeshData& data = mesh.Data();
  std::vector<GpuVertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = VertexOf(data, i);
  entry.copy.Fill(vertices, data.indices);
  return entry.copy;
}

Vec2 PictureCopy::Map(Vec2 uv, const TexelRect& drawn) const {
  for (const auto& [from, at] : parts_) {
    if (from.Contains(drawn)) return (uv * Vec2(pictureSize_) - Vec2(from.min - at)) / Vec2(size_);
  }
  return uv;
}

GLuint GpuCache::Get(const Texture& texture) {
  const TexelRect whole{{0, 0}, {texture.Width(), texture.Height()}};
  return Get(texture, std::span(&whole, 1)).Texture();
}

const PictureCopy& GpuCache::Get(const Texture& texture, std::span<const TexelRect> drawn) {
  Entry<PictureCopy>& entry = textures_[texture.Id()];
  entry.lastUse = frame_;
  PictureCopy& copy = entry.copy;
  const glm::ivec2 pictureSize{texture.Width(), texture.Height()};
  const auto held = [&](const TexelRect& rect) {
    return std::ranges::any_of(copy.parts_,
                               [&](const auto& part) { return part.from.Contains(rect); });
  };
  if (entry.revision == 1 && (texture.Repeats() || std::ranges::all_of(drawn, held))) return copy;

  // A driver may fill the whole of a texture when it is made, so the copy holds only the parts
  // that are drawn. Those that come into use later make a new one.
  std::vector<TexelRect> parts;
  if (texture.Repeats()) {
    parts.push_back({{0, 0}, pictureSize});
  } else {
    for (const auto& part : copy.parts_) parts.push_back(part.from);
    parts.insert(parts.end(), drawn.begin(), drawn.end());
  }
  copy.parts_.clear();
  for (const TexelRect& part : Join(std::move(parts))) copy.parts_.push_back({part, {0, 0}});
  copy.pictureSize_ = pictureSize;
  copy.size_ = Pack(copy.parts_, pictureSize.x);
  entry.revision = 1;

  BindForUpload(copy.texture_, texture.Repeats());
  ImageRows source = texture.Rows();
  // What cannot be decoded comes as a clear pixel, which then stands for every texel.
  const bool standIn = source.Height() != pictureSize.y;
  if (standIn || !Upload(std::move(source), copy.parts_, copy.size_)) {
    if (!standIn) texture.ReportDamage("is damaged");
    const Bitmap clear{1, 1, Bytes(4)};
    const PictureCopy::Part whole{{{0, 0}, {1, 1}}, {0, 0}};
    Upload(ImageRows::Over(clear), std::span(&whole, 1), {1, 1});
    // It holds every texel where it stands.
    const glm::ivec2 far(std::numeric_limits<int>::max() / 2);
    copy.parts_ = {{{-far, far}, -far}};
    copy.size_ = pictureSize;
  }
  return copy;
}

GpuPicture GpuCache::Get(const GlyphAtlas& atlas) {
  const std::uint64_t uploaded = std::exchange(glyphs_.revision, atlas.Revision());
  if (uploaded == atlas.Revision()) return Glyphs();
  BindForUpload(glyphs_.copy, false);
  if (uploaded == 0) {
    // Coverage then reads as white multiplied by its alpha, like any other picture.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  // A driver may fill the whole of a texture when it is made, so this one is made no taller than
  // the rows that glyphs have reached. Its height stays a power of two: scaling the coordinates by
  // the ratio of the heights is then exact, and every sample falls where it would in the whole
  // atlas. No quad samples below those rows.
  if (glyphRows_ < atlas.Rows()) {
    glyphRows_ = std::max(glyphRows_, kFewestGlyphRows);
    while (glyphRows_ < atlas.Rows()) glyphRows_ *= 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kWidth, glyphRows_, 0, GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  if (atlas.Rows() > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kWidth, atlas.Rows(), GL_RED,
                    GL_UNSIGNED_BYTE, atlas.Pixels().data());
  }
  return Glyphs();
}

GpuPicture GpuCache::Glyphs() const {
  return {glyphs_.copy, Vec2(1, static_cast<float>(GlyphAtlas::kHeight) / glyphRows_)};
}

void GpuCache::EndFrame() {
  ++frame_;
  const auto isStale = [this](const auto& each) {
    return frame_ - each.second.lastUse > kFramesKept;
  };
  std::erase_if(meshes_, isStale);
  std::erase_if(textures_, isStale);
}

}  // namespace sweetspot
