/*
 * Manages the materials and meshes that drawables share or own, walks the visible tree, and merges
 * static meshes. Materials and meshes stay shared until an owner's copy is asked for, and setting
 * a new one makes it shared again. Merging gathers vertices in the root's space by material, then
 * adds one view for each batch.
 */
#include "platform/scene/drawing/drawable.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

struct PlainMaterial {
  std::shared_ptr<Material> material = std::make_shared<Material>();
};

// The batch always has all lists; what the mesh lacks is filled with the defaults.
void Append(MeshData& batch, const MeshData& mesh, const Mat4& place, const Color& tint) {
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(place)));
  // Indices count from the mesh's own first vertex, so they shift by what the batch already holds:
  // after 4 vertices, index 2 becomes 6.
  const auto first = static_cast<std::uint32_t>(batch.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    batch.positions.push_back(place * Vec4(mesh.positions[i], 1));
    batch.normals.push_back(mesh.normals.empty() ? kUp : glm::normalize(turn * mesh.normals[i]));
    batch.colors.push_back(
        PackColor(mesh.colors.empty() ? tint : UnpackColor(mesh.colors[i]) * tint));
    batch.uv.push_back(mesh.uv.empty() ? Vec2(0) : mesh.uv[i]);
  }
  // Marks where this mesh's indices begin, so that a mirror reverses only those. Turning 0 1 2 3 4
  // 5 into 5 4 3 2 1 0 flips the winding of both triangles.
  const std::size_t firstIndex = batch.indices.size();
  for (const std::uint32_t index : mesh.indices) batch.indices.push_back(first + index);
  // A mirror turns the triangles inside out.
  if (glm::determinant(place) < 0)
    std::reverse(batch.indices.begin() + firstIndex, batch.indices.end());
}

}  // namespace

const std::shared_ptr<Material>& Drawable::SharedMaterial() const {
  if (!material_) material_ = Runtime::Get<PlainMaterial>().material;
  return material_;
}

void Drawable::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& Drawable::OwnMaterial() {
  // Copies only the first time; later calls return the same copy until SetMaterial clears the
  // flag.
  if (!std::exchange(ownsMaterial_, true))
    material_ = std::make_shared<Material>(*SharedMaterial());
  return *material_;
}

Mesh& MeshView::OwnMesh() {
  if (!std::exchange(ownsMesh_, true)) {
    // Without a mesh it starts from an empty one, so the result can always be filled.
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
  }
  return *mesh_;
}

void MeshView::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownsMesh_ = false;
}

void ForEachShown(const SceneObject& root, const std::function<void(const Drawable&)>& visit) {
  // An inactive object ends the walk for its whole subtree.
  if (!root.IsActiveInScene()) return;
  for (const auto& component : root.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (drawable && drawable->IsRunning()) visit(*drawable);
  }
  for (const SceneObject* child : root.Children()) {
    if (!child->IsDrawnElsewhere()) ForEachShown(*child, visit);
  }
}

void CombineStatic(SceneObject& root) {
  using Batch = std::pair<std::shared_ptr<Material>, MeshData>;
  std::vector<Batch> batches;
  const Mat4 toRoot = glm::inverse(root.WorldMatrix());
  for (MeshView* view : root.FindAllInTree<MeshView>()) {
    const auto& material = view->SharedMaterial();
    // Views with a lightmap stay apart, because a batch carries neither their map index nor their
    // scale and offset.
    if (!view->IsRunning() || !view->SharedMesh() || view->lightmapIndex >= 0 ||
        material->style.blend != Blend::Opaque) {
      continue;
    }
    // Materials are matched by identity, so two equal copies make two batches.
    auto batch = std::ranges::find(batches, material, &Batch::first);
    if (batch == batches.end()) batch = batches.insert(batch, {material, {}});
    // The view's colour is baked into the vertices here, which lets views of different colours
    // share a batch.
    Append(batch->second, view->SharedMesh()->Data(), toRoot * view->Object().WorldMatrix(),
           view->color);
    view->SetEnabled(false);
  }
  for (auto& [material, mesh] : batches) {
    MeshView& view = root.Add<MeshView>();
    view.SetMaterial(material);
    view.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
  }
}

}  // namespace sweetspot
