#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl_objects.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

class GlyphAtlas;
class Mesh;
struct MeshData;

struct GpuVertex {
  Vec3 position;
  Vec3 normal;
  // Eight bits a channel; see PackColor.
  std::uint32_t color;
  Vec2 uv;
};

// The mesh's vertex, with defaults for the lists that it lacks.
GpuVertex VertexOf(const MeshData& mesh, std::size_t index);

// Triangles where OpenGL can draw them.
class GpuMesh {
 public:
  GpuMesh();

  void Fill(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices);
  void Draw() const { Draw(0, indexCount_); }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexCount_ = 0;
};

// Texels of a picture: columns [min.x, max.x) and rows [min.y, max.y). It may reach past the
// picture's edges, where the edge texels repeat as a clamping filter reads them.
struct TexelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool Contains(const TexelRect& other) const {
    return glm::all(glm::lessThanEqual(min, other.min)) &&
           glm::all(glm::lessThanEqual(other.max, max));
  }
  bool Overlaps(const TexelRect& other) const {
    return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
  }
};

// OpenGL's copy of a picture, or of the parts of it that are drawn, packed side by side.
class PictureCopy {
 public:
  // Texels of the picture and the corner of the copy where they lie.
  struct Part {
    TexelRect from;
    glm::ivec2 at;
  };

  GLuint Texture() const { return texture_; }
  // Where the picture's texture coordinates `uv`, of a triangle that samples only `drawn`, lie in
  // the copy.
  Vec2 Map(Vec2 uv, const TexelRect& drawn) const;

 private:
  friend class GpuCache;

  GlTexture texture_;
  glm::ivec2 pictureSize_{1};
  glm::ivec2 size_{1};
  std::vector<Part> parts_;
};

// OpenGL's copy of the glyph atlas. Its texture coordinates are the atlas's times `uvScale`.
struct GpuPicture {
  GLuint texture = 0;
  Vec2 uvScale{1};
};

// OpenGL's copies of meshes and textures. One is made when it is first drawn, and dropped when it
// has not been drawn for a while.
class GpuCache {
 public:
  const GpuMesh& Get(const Mesh& mesh);
  // The whole picture. Its colours are multiplied by their alpha, so that filtering leaves no dark
  // fringes.
  GLuint Get(const Texture& texture);
  // A copy that holds at least the texels `drawn`, and those of earlier calls while it is kept. A
  // picture that repeats is copied whole.
  const PictureCopy& Get(const Texture& texture, std::span<const TexelRect> drawn);
  // Only as many of its rows as glyphs have reached, a power of two of them.
  GpuPicture Get(const GlyphAtlas& atlas);

  void EndFrame();

 private:
  template <class T>
  struct Entry {
    T copy;
    // Of the original; 0 until the copy is filled.
    std::uint64_t revision = 0;
    std::int64_t lastUse = 0;
  };

  GpuPicture Glyphs() const;

  std::unordered_map<std::uint64_t, Entry<GpuMesh>> meshes_;
  std::unordered_map<std::uint64_t, Entry<PictureCopy>> textures_;
  Entry<GlTexture> glyphs_;
  int glyphRows_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace sweetspot
