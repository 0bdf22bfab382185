#pragma once

#include <map>

#include "platform/render/gl_objects.h"
#include "platform/scene/atmosphere.h"
#include "platform/scene/drawing/material.h"

namespace sweetspot {

// All that decides how a run of triangles is drawn. Two runs with equal looks can be one.
struct Look {
  bool operator==(const Look&) const = default;

  Color tint{1};
  // Added to the colour.
  Vec3 glow{0};
  // OpenGL's names; 0 for none.
  GLuint texture = 0;
  GLuint lightmap = 0;
  Vec2 uvOffset{0};
  // Multiplies the coordinates before the offset is added.
  Vec2 uvScale{1};
  Vec4 lightmapScaleOffset{1, 1, 0, 0};
  Blend blend = Blend::Opaque;
  bool lit = false;
  bool fog = false;
  bool grey = false;
  bool twoSided = true;
  bool depthTest = true;
};

// From where, and in what light, things are seen.
struct Viewpoint {
  // To a space with x to the right, y up and z away from the viewer.
  Mat4 view{1};
  Mat4 projection{1};
  Lighting lighting;
  Fog fog;
};

// The one shader, in a variant for each need. Light and fog are worked out for each vertex, so that
// on software GL an untextured pixel costs next to nothing.
class Shading {
 public:
  // Makes the plain and the textured variant, which every screen draws with, at once.
  Shading();

  // Sets OpenGL up to draw vertices that `model` takes into the world.
  void Apply(const Viewpoint& viewpoint, const Look& look, const Mat4& model = Mat4(1));

 private:
  struct Variant {
    explicit Variant(unsigned features);

    GlProgram program;
    GLint toClip, toView, normalToWorld, vectors;
  };

  std::map<unsigned, Variant> variants_;
};

}  // namespace sweetspot
