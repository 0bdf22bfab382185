#pragma once

#include <vector>

#include "platform/render/gpu_cache.h"
#include "platform/render/shading.h"
#include "platform/scene/drawing/particle_emitter.h"

namespace sweetspot {

// Draws drawables from one viewpoint: the opaque ones from front to back, then the blended ones
// from back to front. Quads and small meshes that look alike are drawn together.
class ScenePass {
 public:
  ScenePass(GpuCache& cache, Shading& shading) : cache_(cache), shading_(shading) {}

  // `tint` multiplies all that the pass draws.
  void Begin(const Viewpoint& viewpoint, const Color& tint = Color(1));
  void Add(const Drawable& drawable);
  void End();

 private:
  struct Item {
    const Drawable* drawable;
    // Null unless the drawable shows a mesh.
    const Mesh* mesh;
    bool blended;
    int order;
    float depth;
  };

  bool IsInView(const Vec3& center, float radius) const;
  Look LookOf(const Drawable& drawable);
  void Draw(const Item& item);
  void DrawMesh(const Drawable& drawable, const Mesh& mesh);
  void DrawSprite(const Sprite& sprite);
  void DrawText(const Text3D& text);
  void DrawParticles(const ParticleEmitter& emitter);
  // Makes `look` that of the batch, drawing the batch first if it has another.
  void BatchWith(const Look& look);
  // `right` and `up` reach from the centre to an edge; `uv` is left, top, right and bottom.
  void AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color,
               const Vec4& uv = {0, 0, 1, 1});
  void Flush();

  GpuCache& cache_;
  Shading& shading_;
  Viewpoint viewpoint_;
  Color tint_{1};
  // The viewer's own axes in the world, and the planes around what it sees.
  Vec3 right_ = kRight;
  Vec3 up_ = kUp;
  std::vector<Vec4> frustum_;
  std::vector<Item> items_;

  Look batchLook_;
  std::vector<GpuVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  GpuMesh batch_;
};

}  // namespace sweetspot
