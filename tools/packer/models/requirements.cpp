/*
 * Checks a finished template against a table of what its folder calls for. FirstUnmetNeed walks
 * the rows in order, finds the owner of each, asks Lack about each name and stops at the first
 * that is missing. The order of the table matters: a row whose owner is not the root counts on an
 * earlier row that requires this owner as a node.
 */
#include "packer/models/requirements.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/scene/assets/template_data.h"

namespace sweetspot {
namespace {

// Clip and DefaultClip concern the owner's own clips, the others a node somewhere below it.
enum class Need { Node, Clip, DefaultClip, Camera, Sprite, Text };

// In the templates of `folder`, the node `owner` ("" for the root) has each of `names`: as its own
// clip, or as a node below it.
struct Requirement {
  // A prefix of the template's path. Its slash keeps "Car/" from matching a folder such as
  // "Cart/".
  std::string_view folder;
  std::string_view owner;
  Need need;
  // Split at spaces, so a name cannot contain one.
  std::string_view names;
};

constexpr Requirement kRequirements[] = {
    {"Scene/", "", Need::Node,
     "_polars _standpoint _camera_poses _hit_circle _dapingmudonghua _e_hit_normal "
     "_e_hit_critical _e_hit_combo _mantangcai _guanzhong _explore"},
    {"Scene/", "", Need::Camera, "_camera"},
    {"Scene/", "", Need::Sprite, "_hitcenter_brighter"},
    {"Scene/", "_camera_poses", Need::Node, "_battle _battle_1 _battle_2"},
    {"Scene/", "_polars", Need::Clip, "Daoxia Liqi"},
    {"Scene/", "_dapingmudonghua", Need::Node, "readygo guanqia continue miss guoguan"},
    {"Scene/", "_dapingmudonghua", Need::Clip, "readygo guanqia miss guoguan"},
    {"Scene/", "guanqia", Need::Text, "guanqia_zi"},
    {"Scene/", "guanqia", Need::Node, "guanqia_cha001 guanqia_cha002 guanqia_cha003"},
    {"Scene/", "guoguan", Need::Text, "1_zi_001 2_zi_001"},
    {"Role/", "", Need::Node, "wuqi"},
    {"Role/", "", Need::Clip,
     "idle idle_hit hit_ready hit hit_fail celebrate disapointed giveup_1 giveup_2 giveup_3 "
     "dance_1 dance_2"},
    {"Bat/", "", Need::Node, "bat"},
    {"Fan/", "", Need::Clip, "idle jump"},
    {"Car/", "", Need::Node, "hit hitpoint frog_01 frog_02 frog_03 fire_01 fire_02 fire_03"},
    {"Car/", "", Need::DefaultClip, "default"},
};

// Climbs from each node of that name through its parents until it meets top or runs out. A
// namesake in another branch is passed over, and top itself does not match, since the climb starts
// at the parent. Nodes are compared by address, so top must be an element of data.nodes and not a
// copy.
const NodeData* FindBelow(const TemplateData& data, const NodeData& top, std::string_view name) {
  for (const NodeData& node : data.nodes) {
    if (node.name != name) continue;
    for (int above = node.parent; above >= 0; above = data.nodes[above].parent) {
      if (&data.nodes[above] == &top) return &node;
    }
  }
  return nullptr;
}

// What is lacking, in words; empty when nothing is.
std::string_view Lack(const TemplateData& data, const NodeData& owner, Need need,
                      const std::string& name) {
  const NodeData* node = FindBelow(data, owner, name);
  switch (need) {
    case Need::Clip:
      return owner.clips && std::ranges::count(owner.clips->clips, name, &Clip::name) ? "" : "clip";
    case Need::DefaultClip:
      // Any default clip will do, whatever its name. The words complete the message: needs a clip
      // as its "default".
      return owner.clips && !owner.clips->defaultClip.empty() ? "" : "clip as its";
    case Need::Camera:
      // A missing node and a node without a camera get the same answer. Only the first node of
      // that name is looked at.
      return node && node->camera ? "" : "camera";
    case Need::Sprite:
      return node && node->sprite ? "" : "sprite";
    case Need::Text:
      return node && node->text ? "" : "text";
    case Need::Node:
      break;
  }
  return node ? "" : "node";
}

}  // namespace

std::optional<std::string> FirstUnmetNeed(std::string_view path, const TemplateData& data) {
  // Counts on a template with at least one node, the root first.
  const NodeData& root = data.nodes.front();
  for (const auto& [folder, ownerName, need, names] : kRequirements) {
    // A template in a folder without rows has no needs and passes.
    if (!path.starts_with(folder)) continue;
    // An earlier requirement has asked for each owner.
    const NodeData& owner = ownerName.empty() ? root : *FindBelow(data, root, ownerName);
    for (const std::string& name : Split(names, ' ')) {
      const std::string_view lack = Lack(data, owner, need, name);
      if (!lack.empty()) return fmt::format("\"{}\" needs a {} \"{}\"", owner.name, lack, name);
    }
  }
  return std::nullopt;
}

}  // namespace sweetspot
