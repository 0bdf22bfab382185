#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

class Material;
class SceneObject;
struct TemplateData;

// A tree of objects that lies dormant outside the scene, to be copied into it. The copies share its
// meshes, materials and clips, and outlive it.
class Template final : public Asset {
 public:
  using MaterialFinder = std::function<std::shared_ptr<Material>(const AssetRef&)>;

  // Throws when the data does not fit together. `findMaterial` is used during this call only.
  Template(TemplateData data, const MaterialFinder& findMaterial);
  ~Template() override;

  // The scale of its root, which later copies inherit.
  Vec3 LocalScale() const;
  void SetLocalScale(const Vec3& scale);

  // A copy at the top of the scene. Its components wake inside the call, once it is whole.
  SceneObject& Instantiate() const;
  SceneObject& Instantiate(const Vec3& position, const Quat& rotation = kNoRotation) const;

 private:
  struct Content;

  std::unique_ptr<Content> content_;
};

}  // namespace sweetspot
