#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/drawing/material.h"
#include "platform/scene/drawing/mesh.h"

namespace sweetspot {

// A component that is seen while it runs: a MeshView, Sprite, Text3D or ParticleEmitter.
class Drawable : public Component {
 public:
  // The material, which other drawables may use too. Never null: a plain one stands in for none.
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetMaterial(std::shared_ptr<Material> material);
  // The material, first replaced by a copy that only this drawable uses.
  Material& OwnMaterial();

  // Multiplies all that it draws. Colour tracks of clips set it.
  Color color{1};

 private:
  mutable std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

// Draws a mesh. An object with several materials carries one view for each, in slot order.
class MeshView final : public Drawable {
 public:
  // The mesh, first replaced by a copy that only this view uses: for meshes that change.
  Mesh& OwnMesh();
  // May be null.
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh);

  // Its map among the scene's Lightmaps, or -1, and how its texture coordinates are scaled (x, y)
  // and then moved (z, w) to reach its part of that map.
  int lightmapIndex = -1;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownsMesh_ = false;
};

// A rectangle with the material's main texture, centred in its object's x-y plane. It is seen from
// both sides, and reads the right way round from -z.
class Sprite final : public Drawable {
 public:
  Vec2 size{1};
  // It then keeps its object's place and scale but turns to the camera.
  bool facesCamera = false;
};

enum class TextAnchor { Left, Center, Right };

// Unlit lines of text in its object's x-y plane, read from -z and centred vertically.
class Text3D final : public Drawable {
 public:
  std::string text;
  // The font's size in the object's units.
  float size = 1;
  TextAnchor anchor = TextAnchor::Center;
};

// Visits the running drawables of `root` and its descendants, depth first. Descendants that are
// drawn elsewhere are skipped; whether to skip `root` is the caller's choice.
void ForEachShown(const SceneObject& root, const std::function<void(const Drawable&)>& visit);

// Merges the running opaque mesh views of `root` and its descendants into one view on `root` for
// each material, and disables them. They must not move relative to `root` or be hidden afterwards.
void CombineStatic(SceneObject& root);

}  // namespace sweetspot
