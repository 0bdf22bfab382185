/*
 * Checks a template's data once, then copies it into the scene as often as asked. The constructor
 * takes over the nodes, wraps the meshes for sharing and has Prepare resolve each node's materials
 * and clips. Instantiate creates the objects parents first, has Build give each its transform and
 * drawables, and adds the named components in a second pass.
 */
#include "platform/scene/assets/template.h"

#include <map>
#include <stdexcept>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/assets/template_data.h"
#include "platform/scene/motion/clip_player.h"

namespace sweetspot {
namespace {

void Require(bool holds, const NodeData& node, std::string_view problem) {
  if (!holds) throw std::invalid_argument("The node \"" + node.name + "\" " + std::string(problem));
}

}  // namespace

struct Template::Content {
  void Prepare(std::size_t index, const MaterialFinder& findMaterial);
  SceneObject& Build(std::size_t index, SceneObject& object) const;

  template <class T, class... Args>
  T& AddDrawable(SceneObject& object, const AssetRef& material, Args&&... args) const {
    T& drawable = object.Add<T>(std::forward<Args>(args)...);
    // Prepare made an entry for every reference in the nodes, so `at` finds one; it holds null
    // when the reference has no name.
    drawable.SetMaterial(materials.at({material.bundle, material.name}));
    return drawable;
  }

  std::vector<NodeData> nodes;
  std::vector<std::shared_ptr<Mesh>> meshes;
  // One for each node; null where there are none.
  std::vector<std::shared_ptr<const ClipSet>> clips;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Material>> materials;
};

void Template::Content::Prepare(std::size_t index, const MaterialFinder& findMaterial) {
  NodeData& node = nodes[index];
  // `clips` gains one slot per node, so here its size equals `index`: node 3 may have parent 0, 1
  // or 2. Instantiate relies on this when it looks the parent up among the objects made so far.
  Require(index == 0 ? node.parent == -1 : node.parent >= 0 && node.parent < std::ssize(clips),
          node, "has no earlier node as its parent");

  const auto resolve = [&](const AssetRef& reference) {
    // The entry is made even for an empty name, which AddDrawable counts on. A material that
    // several nodes share is looked up only once.
    const auto [entry, isNew] = materials.try_emplace({reference.bundle, reference.name});
    if (isNew && !reference.name.empty()) entry->second = findMaterial(reference);
  };
  for (const MeshViewData& view : node.meshViews) {
    // A mesh of -1 passes, and Build then sets none.
    Require(view.mesh < std::ssize(meshes), node, "names a mesh that is not there");
    resolve(view.material);
  }
  for (const EmitterData& emitter : node.emitters) resolve(emitter.material);
  if (node.sprite) resolve(node.sprite->material);

  // Added before the early return, so that clips[i] belongs to nodes[i] even when the node has no
  // clips.
  auto& shared = clips.emplace_back();
  if (!node.clips) return;
  // Moved out of the node, so the clips are held once and shared by all copies; from here on Build
  // looks at the slot and not at node.clips.
  shared = std::make_shared<ClipSet>(*std::exchange(node.clips, std::nullopt));
  for (const Clip& clip : shared->clips) {
    for (const ClipTrack& track : clip.tracks)
      Require(!track.keys.empty(), node, "has an empty track");
  }
}

SceneObject& Template::Content::Build(std::size_t index, SceneObject& object) const {
  const NodeData& node = nodes[index];
  object.SetLayer(node.layer);
  object.SetLocalPosition(node.position);
  object.SetLocalRotation(node.rotation);
  object.SetLocalScale(node.scale);

  for (const MeshViewData& data : node.meshViews) {
    MeshView& view = AddDrawable<MeshView>(object, data.material);
    view.color = data.color;
    if (data.mesh >= 0) view.SetMesh(meshes[data.mesh]);
  }
  if (node.sprite) {
    Sprite& sprite = AddDrawable<Sprite>(object, node.sprite->material);
    sprite.color = node.sprite->color;
    sprite.size = node.sprite->size;
    sprite.facesCamera = node.sprite->facesCamera;
  }
  if (node.text) {
    Text3D& text = object.Add<Text3D>();
    text.text = node.text->text;
    text.color = node.text->color;
    text.size = node.text->size;
    text.anchor = node.text->anchor;
  }
  for (const EmitterData& data : node.emitters) {
    AddDrawable<ParticleEmitter>(object, data.material, data.settings);
  }
  if (node.camera) object.Add<Camera>().lens = *node.camera;
  if (clips[index]) object.Add<ClipPlayer>(clips[index]);
  return object;
}

Template::Template(TemplateData data, const MaterialFinder& findMaterial)
    : content_(std::make_unique<Content>()) {
  if (data.nodes.empty()) throw std::invalid_argument("A template needs a root");
  content_->nodes = std::move(data.nodes);
  for (MeshData& mesh : data.meshes)
    content_->meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
  for (std::size_t i = 0; i < content_->nodes.size(); ++i) content_->Prepare(i, findMaterial);
}

Template::~Template() = default;

Vec3 Template::LocalScale() const { return content_->nodes[0].scale; }

// Objects that were already instantiated keep their scale, since Build copied the value into them.
void Template::SetLocalScale(const Vec3& scale) { content_->nodes[0].scale = scale; }

SceneObject& Template::Instantiate() const {
  return Instantiate(content_->nodes[0].position, content_->nodes[0].rotation);
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation) const {
  const std::vector<NodeData>& nodes = content_->nodes;
  std::vector<SceneObject*> objects;
  for (const NodeData& node : nodes) {
    const bool isRoot = objects.empty();
    SceneObject& object = SceneObject::Create(node.name, isRoot ? nullptr : objects[node.parent]);
    // The root stays inactive until the copy is whole.
    object.SetActive(node.active && !isRoot);
    // The size before the push is the index of the node being built.
    objects.push_back(&content_->Build(objects.size(), object));
  }

  SceneObject& root = *objects[0];
  // Replaces the root's stored position and rotation, which Build has just applied.
  root.SetLocalPosition(position);
  root.SetLocalRotation(rotation);
  // A pass of its own, because a component may look up any object of the copy by its path,
  // including those of later nodes.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (const ComponentData& data : nodes[i].components) {
      Guarded([&] {
        objects[i]->Add(Runtime::Get<ComponentRegistry>().Make(data.type, {data.properties, root}));
      });
    }
  }
  // Comes last, so components wake only when all of them are in place. A root stored as inactive
  // stays so.
  root.SetActive(nodes[0].active);
  return root;
}

}  // namespace sweetspot
