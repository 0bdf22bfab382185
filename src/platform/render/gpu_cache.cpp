#include "platform/render/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/scene/drawing/mesh.h"
#include "platform/widgets/glyph_atlas.h"

namespace sweetspot {
namespace {

constexpr std::int64_t kFramesKept = 300;
// Half a megabyte of the widest atlas.
constexpr int kRowsPerUpload = 64;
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

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel) {
      pixels[channel] = (pixels[channel] * pixels[i + 3] + 127) / 255;
    }
  }
}

// The rows in `span`, a band at a time, so that a large picture never lies whole in memory beside
// OpenGL's copy. False when the picture turns out to be damaged part of the way down.
bool Upload(ImageRows rows, RowSpan span) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rows.Width(), span.last - span.first, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  while (rows.RowsLeft() > 0) {
    const int bandTop = rows.Height() - rows.RowsLeft();
    if (bandTop >= span.last) break;
    std::optional<Bitmap> band = rows.Next(kRowsPerUpload);
    if (!band) return false;
    const int first = std::max(bandTop, span.first);
    const int last = std::min(bandTop + band->height, span.last);
    if (first >= last) continue;
    const std::size_t rowBytes = std::size_t{4} * band->width;
    const std::span kept =
        std::span(band->pixels).subspan((first - bandTop) * rowBytes, (last - first) * rowBytes);
    Premultiply(kept);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first - span.first, band->width, last - first, GL_RGBA,
                    GL_UNSIGNED_BYTE, kept.data());
  }
  return true;
}

}  // namespace

std::uint32_t PackColor(const Color& color) {
  const glm::uvec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

GpuVertex VertexOf(const MeshData& mesh, std::size_t index) {
  return {.position = mesh.positions[index],
          .normal = mesh.normals.empty() ? kUp : mesh.normals[index],
          .color = mesh.colors.empty() ? ~0u : PackColor(mesh.colors[index]),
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

GpuPicture GpuCache::Get(const Texture& texture, RowSpan rows) {
  Entry<PictureCopy>& entry = textures_[texture.Id()];
  entry.lastUse = frame_;
  const int height = texture.Height();
  RowSpan& held = entry.copy.rows;
  rows = texture.Repeats() ? RowSpan{0, height}
                           : RowSpan{std::max(rows.first, 0), std::min(rows.last, height)};
  const bool holds = entry.revision == 1 && held.first <= rows.first && rows.last <= held.last;
  if (!holds && rows.first < rows.last) {
    // A driver may fill the whole of a texture when it is made, so the copy holds only the rows
    // that are drawn. Those that come into use later make a taller one.
    held = entry.revision == 1
               ? RowSpan{std::min(held.first, rows.first), std::max(held.last, rows.last)}
               : rows;
    entry.revision = 1;
    BindForUpload(entry.copy.texture, texture.Repeats());
    ImageRows source = texture.Rows();
    // What cannot be decoded comes as a clear pixel, which then stands for every row.
    bool standIn = source.Height() != height;
    if (!Upload(std::move(source), standIn ? RowSpan{0, 1} : held)) {
      EngineLog::Error("The picture " + texture.name + " is damaged");
      const Bitmap clear{1, 1, Bytes(4)};
      Upload(ImageRows::Over(clear), {0, 1});
      standIn = true;
    }
    if (standIn) held = {0, height};
  }
  const float heldRows = static_cast<float>(std::max(held.last - held.first, 1));
  return {entry.copy.texture, Vec2(1, height / heldRows), Vec2(0, -held.first / heldRows)};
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
