#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace sweetspot {

class Texture;

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color{0.5f, 0.5f, 0.5f, 1};
  // Distances from the camera, for the linear mode.
  float start = 0;
  float end = 300;
  // For the exponential modes.
  float density = 0.01f;
};

// A lit surface shows its colour times (ambient + sun x the cosine of the sun's angle to it).
struct Lighting {
  Color ambient{0.70f, 0.70f, 0.78f, 1};
  Color sun{0.46f, 0.44f, 0.32f, 1};
  // The way the light travels; of unit length.
  Vec3 sunDirection{0.48f, -0.64f, 0.60f};
};

enum class LightmapMode { Plain, Directional };

// Baked light. A MeshView names the map that it is multiplied by.
struct Lightmaps {
  LightmapMode mode = LightmapMode::Plain;
  std::vector<std::shared_ptr<Texture>> maps;
};

}  // namespace sweetspot
