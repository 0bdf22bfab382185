/*
 * Holds a material as plain strings; whoever fills in a property must keep its Kind in agreement
 * with the text of its value.
 */
#pragma once

#include <string>
#include <vector>

namespace sweetspot {

struct VarnelSerializeMaterialProperty {
  enum class Kind { Color, Vector, Range, Float, Texture };

  Kind Type = Kind::Color;
  std::string PropName;
  std::string PropValue;
};

// A material, described in texts alone.
struct VarnelSerializeMaterial {
  std::string MaterialName;
  std::string ShaderName;
  std::string ShaderPath;
  std::vector<VarnelSerializeMaterialProperty> Props;
};

}  // namespace sweetspot
