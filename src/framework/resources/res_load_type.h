#pragma once

#include <string>

namespace sweetspot {

// The kind of a resource. It decides where the resource lies and how it is loaded.
enum class ResLoadType {
  UI,
  UI_Gun,
  UI_Bullet,
  UI_Net,
  Effect,
  Scene,
  Fish,
  Camera,
  Texture,
  Config,
  Shader,
  Audio,
  BinSync,
  AB,
};

// One item of a load queue.
struct VOResLoadInfo {
  ResLoadType Type = ResLoadType::AB;
  std::string URL;
};

}  // namespace sweetspot
