#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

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

std::uint32_t PackColor(const Color& color);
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

// Rows [first, last) of a picture.
struct RowSpan {
  int first = 0;
  int last = 0;
};

// OpenGL's copy of some of a picture's rows. Its texture coordinates are the picture's times
// `uvScale`, plus `uvOffset`.
struct GpuPicture {
  GLuint texture = 0;
  Vec2 uvScale{1};
  Vec2 uvOffset{0};
};

// OpenGL's copies of meshes and textures. One is made when it is first drawn, and dropped when it
// has not been drawn for a while.
class GpuCache {
 public:
  const GpuMesh& Get(const Mesh& mesh);
  // Its colours are multiplied by their alpha, so that filtering leaves no dark fringes.
  GLuint Get(const Texture& texture) { return Get(texture, {0, texture.Height()}).texture; }
  // A copy that holds at least `rows`, and those of earlier calls while it is kept. The rows of a
  // picture that repeats are all copied.
  GpuPicture Get(const Texture& texture, RowSpan rows);
  // Only as many of its rows as glyphs have reached, a power of two of them.
  GpuPicture Get(const GlyphAtlas& atlas);

  void EndFrame();

 private:
  struct PictureCopy {
    GlTexture texture;
    RowSpan rows;
  };

  GpuPicture Glyphs() const;

  template <class T>
  struct Entry {
    T copy;
    // Of the original; 0 until the copy is filled.
    std::uint64_t revision = 0;
    std::int64_t lastUse = 0;
  };

  std::unordered_map<std::uint64_t, Entry<GpuMesh>> meshes_;
  std::unordered_map<std::uint64_t, Entry<PictureCopy>> textures_;
  Entry<GlTexture> glyphs_;
  int glyphRows_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace sweetspot
