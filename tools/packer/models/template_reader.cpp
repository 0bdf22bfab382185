/*
 * Turns the content of one model into a TemplateData. TemplateReader walks the tree depth first
 * and flattens it into a list where parents stand before their children, while the free functions
 * read what hangs on a node. Placements are kept in a second list with the same indices, because
 * AddClips may replace them after the nodes are stored. Read copies them into the nodes once the
 * whole tree is done.
 */
#include "packer/models/template_reader.h"

#include "packer/models/clip_reader.h"
#include "packer/models/mesh_baker.h"

namespace sweetspot {
namespace {

// A single number fills both ends, so "life": 2 means from 2 to 2.
FloatRange ReadRange(const Source& object, std::string_view key, FloatRange fallback) {
  const Vec2 range = object.Get(key, Vec2(fallback.min, fallback.max));
  return {range.x, range.y};
}

EmitterData ReadEmitter(const Source& given, const PaintBox& paints) {
  EmitterSettings s;
  s.rate = given.Number("rate", s.rate);
  // Must follow the reading of the rate: an emitter with a steady rate loops unless told
  // otherwise, and one with only a burst does not.
  s.loops = given.Flag("loops", s.rate > 0);
  s.duration = given.Number("duration", s.duration);
  if (const auto count = given.Find("burst")) {
    // The delay is read only together with a burst, whose count must be at least 1.
    s.bursts.push_back({given.Number("delay", 0), count->Count(1)});
  }
  if (s.rate <= 0 && s.bursts.empty()) given.Fail("an emitter needs a \"rate\" or a \"burst\"");
  s.worldSpace = given.Flag("worldSpace", s.worldSpace);
  if (const auto from = given.Find("from")) {
    s.shape = from->OneOf<EmitterShape>({{"sphere", EmitterShape::Sphere},
                                         {"cone", EmitterShape::Cone},
                                         {"ring", EmitterShape::Ring},
                                         {"box", EmitterShape::Box}});
  }
  s.radius = given.Number("radius", s.radius);
  s.angle = given.Number("angle", s.angle);
  s.box = given.Get("box", s.box);
  s.life = ReadRange(given, "life", s.life);
  // Falls back to a default FloatRange, where the other ranges fall back to what EmitterSettings
  // holds.
  s.speed = ReadRange(given, "speed", {});
  s.size = ReadRange(given, "size", s.size);
  s.rotation = ReadRange(given, "rotation", s.rotation);
  s.spin = ReadRange(given, "spin", s.spin);
  s.gravity = given.Number("gravity", s.gravity);
  s.drag = given.Number("drag", s.drag);
  if (const auto colors = given.Find("colors")) s.colors = paints.ColorsOf(*colors);
  if (const auto colors = given.Find("fade")) s.colorOverLife = paints.ColorsOf(*colors);
  if (const auto sizes = given.Find("grow")) {
    for (const Source& size : sizes->Items()) s.sizeOverLife.push_back(size.Number());
  }
  return {paints.MaterialOf(given).asset, s};
}

TextData ReadText(const Source& given, const PaintBox& paints) {
  return {
      .text = given["says"].Text(), .color = paints.TintOf(given), .size = given["size"].Number()};
}

SpriteData ReadSprite(const Source& given, const PaintBox& paints) {
  return {paints.MaterialOf(given).asset, paints.TintOf(given), given["size"].As<Vec2>(),
          given.Flag("facesCamera", false)};
}

Lens ReadLens(const Source& given, const PaintBox& paints) {
  const Vec2 depths = given["depths"].As<Vec2>();
  return {given["fieldOfView"].Number(), depths.x, depths.y, paints.ColorOf(given["background"])};
}

// Works out the type from the form of the value, and calls itself for the elements of arrays and
// the members of objects.
Property ReadProperty(const Source& given, const PaintBox& paints) {
  if (given.IsFlag()) return Property::Of(given.Flag());
  if (given.IsText()) return Property::Of(given.Text());
  // Whatever is no flag, text, array or object is read as a number, which includes the counter of
  // a loop.
  if (!given.IsArray() && !given.IsObject()) return Property::Of(given.Number());
  Property list = Property::Of(std::vector<Property>());
  if (given.IsArray()) {
    for (const Source& item : given.Items()) list.items.push_back(ReadProperty(item, paints));
  } else if (const auto name = given.Find("color")) {
    // An object with a "color" member becomes a plain list of the color's channels, and its other
    // members are not read.
    const Color color = paints.ColorOf(*name);
    for (int i = 0; i < Color::length(); ++i) list.items.push_back(Property::Of(color[i]));
  } else {
    for (const auto& [key, value] : given.Members()) list.Set(key, ReadProperty(value, paints));
  }
  return list;
}

class TemplateReader {
 public:
  explicit TemplateReader(const PaintBox& paints) : paints_(paints) {}

  // Can be called only on a temporary, as it moves the result out and leaves the reader spent.
  TemplateData Read(const Source& root, const std::string& name) && {
    AddNode(root, root.Text("name", name), -1);
    for (std::size_t i = 0; i < placements_.size(); ++i) {
      data_.nodes[i].position = placements_[i].at;
      data_.nodes[i].rotation = Euler(placements_[i].turn);
      data_.nodes[i].scale = placements_[i].scale;
    }
    return std::move(data_);
  }

 private:
  void AddNode(const Source& given, const std::string& name, int parent) {
    // Taken before the node is added, so it is the node's own place in the list. Children get it
    // as their parent, which keeps each parent's index below theirs.
    const int index = static_cast<int>(data_.nodes.size());
    NodeData node{.name = name, .parent = parent, .active = given.Flag("active", true)};
    AddContent(given, node);
    // The node and its placement are added together, before any child, so that the two lists keep
    // matching indices.
    data_.nodes.push_back(std::move(node));
    placements_.push_back(Placement::Of(given));
    for (const Source& child : given.Objects("children")) {
      // Only the root has a name to fall back on; a child must bring its own.
      AddNode(child, child["name"].Text(), index);
    }
    // Has to come after the children, since the clips work on the finished subtree. Clips further
    // down have been read by then, so these see the placements that those left.
    if (given.Find("clips")) AddClips(given, index);
  }

  void AddContent(const Source& given, NodeData& node) {
    if (given.Find("shapes")) {
      for (BakedMesh& baked : BakeShapes(given, paints_)) {
        // The index is the size before the mesh is added, so it points to the mesh that the next
        // line stores.
        node.meshViews.push_back({static_cast<int>(data_.meshes.size()), baked.material->asset});
        data_.meshes.push_back(std::move(baked.mesh));
      }
    } else if (given.Find("material")) {
      // A material without shapes gives a view whose mesh index keeps its default.
      node.meshViews.push_back({.material = paints_.MaterialOf(given).asset});
    }
    if (const auto sprite = given.Find("sprite")) node.sprite = ReadSprite(*sprite, paints_);
    if (const auto text = given.Find("text")) node.text = ReadText(*text, paints_);
    if (const auto lens = given.Find("camera")) node.camera = ReadLens(*lens, paints_);
    for (const Source& emitter : given.Objects("emitters")) {
      node.emitters.push_back(ReadEmitter(emitter, paints_));
    }
    if (const auto components = given.Find("components")) {
      for (const auto& [type, properties] : components->Members()) {
        node.components.push_back({type, ReadProperty(properties, paints_)});
      }
    }
  }

  // The node's descendants are all that follow it so far.
  void AddClips(const Source& given, int top) {
    Skeleton skeleton;
    for (int i = top; i < std::ssize(data_.nodes); ++i) {
      const NodeData& node = data_.nodes[i];
      // Parents are counted from the top of the skeleton. If node 3 hangs on node 1 and nodes 4
      // and 5 hang on node 3, the joints get the parents -2, 0 and 0; a negative one marks the
      // top.
      skeleton.joints.push_back({node.name, node.parent - top, node.active, placements_[i]});
    }
    data_.nodes[top].clips = ReadClips(given, skeleton, paints_);
    // Takes over the placements that the joints hold after the clips were read, in the order in
    // which they were added above.
    for (int i = top; const Joint& joint : skeleton.joints) placements_[i++] = joint.placement;
  }

  const PaintBox& paints_;
  TemplateData data_;
  std::vector<Placement> placements_;
};

}  // namespace

TemplateData ReadTemplate(const Source& root, const std::string& name, const PaintBox& paints) {
  return TemplateReader(paints).Read(root, name);
}

}  // namespace sweetspot
