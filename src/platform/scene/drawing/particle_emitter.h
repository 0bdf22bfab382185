#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/drawing/drawable.h"

namespace sweetspot {

// Each particle draws its own value from between the two.
struct FloatRange {
  float min = 0;
  float max = 0;
};

// Where particles are born, and which way they leave.
enum class EmitterShape {
  Sphere,  // within `radius` of the origin, outwards
  Cone,    // within `radius` of the origin in the x-z plane, at most `angle` away from +y
  Ring,    // at `radius` from the origin in the x-y plane, outwards
  Box,     // within a box of size `box` about the origin, at most `angle` away from +y
};

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct EmitterSettings {
  // It emits for `duration` seconds, again and again when it loops.
  float duration = 1;
  bool loops = false;
  // Particles a second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  // Whether particles stay behind when the object moves.
  bool worldSpace = false;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box{1};

  FloatRange life{1, 1};
  FloatRange speed{1, 1};
  FloatRange size{1, 1};
  // In degrees, and in degrees a second.
  FloatRange rotation;
  FloatRange spin;
  // Downwards in the world, in units a second squared.
  float gravity = 0;
  // Speed falls by the factor e in 1 / drag seconds.
  float drag = 0;

  // Each particle takes one of these; none means white.
  std::vector<Color> colors;
  // Factors at even intervals from birth to death; none means 1.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
};

// A square with the material's main texture that faces the camera. Place and size are the world's.
struct Particle {
  Vec3 position;
  float size;
  float rotation;
  Color color;
};

// Starts afresh whenever it begins to run, and follows the scaled clock. The object's scale scales
// the whole effect.
class ParticleEmitter final : public Drawable {
 public:
  explicit ParticleEmitter(EmitterSettings settings);

  // The living particles, oldest first. Their colours do not include the drawable's own.
  std::vector<Particle> Particles() const;

 private:
  // A particle's whole life follows from its birth, so a step costs nothing for each particle.
  struct Birth {
    double time;
    float life;
    Vec3 position;
    Vec3 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void EmitBursts(double from, double to);
  void Emit(double time, const Vec3& lag);
  float Draw(const FloatRange& range);

  EmitterSettings settings_;
  Random random_;
  std::vector<Birth> births_;
  double time_ = 0;
  double owed_ = 0;
  Vec3 lastPosition_{0};
};

}  // namespace sweetspot
