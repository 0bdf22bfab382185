#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/assets/asset.h"
#include "platform/scene/assets/property.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/drawing/particle_emitter.h"
#include "platform/scene/motion/clip.h"

// Templates and materials as the packer writes them; see BundleWriter.
namespace sweetspot {

struct MaterialData {
  MaterialStyle style;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, AssetRef> textures;
};

struct MeshViewData {
  // Its place in TemplateData::meshes; -1 for a mesh that a component fills in.
  int mesh = -1;
  AssetRef material;
  Color color{1};
};

struct SpriteData {
  AssetRef material;
  Color color{1};
  Vec2 size{1};
  bool facesCamera = false;
};

struct TextData {
  std::string text;
  Color color{1};
  float size = 1;
  TextAnchor anchor = TextAnchor::Center;
};

struct EmitterData {
  AssetRef material;
  EmitterSettings settings;
};

// A component of a type in the ComponentRegistry.
struct ComponentData {
  std::string type;
  Property properties;
};

struct NodeData {
  std::string name;
  // The place of an earlier node; -1 for the first node, which is the root.
  int parent = -1;
  bool active = true;
  int layer = 0;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  std::vector<MeshViewData> meshViews;
  std::optional<SpriteData> sprite;
  std::optional<TextData> text;
  std::vector<EmitterData> emitters;
  std::optional<Lens> camera;
  std::optional<ClipSet> clips;
  std::vector<ComponentData> components;
};

struct TemplateData {
  std::vector<NodeData> nodes;
  // Vertex colours are stored with eight bits a channel.
  std::vector<MeshData> meshes;
};

}  // namespace sweetspot
