/*
 * Records the birth of each particle and works out its present state from that record alone. Each
 * animation step moves the emitter's clock on, fires the bursts due, pays out what the rate owes
 * and drops the dead. Particles then calculates place, size, rotation and colour on demand. Emit
 * stores births in the object's space or the world's, and Particles must make the same choice when
 * it reads them.
 */
#include "platform/scene/drawing/particle_emitter.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

// Apart from the game's own source, so that an effect more or less changes no battle.
struct ParticleSeeds : Random {};

template <class T>
T OverLife(const std::vector<T>& factors, float age) {
  if (factors.size() < 2) return factors.empty() ? T(1) : factors[0];
  // With three factors at age 0.75, along is 1.5, halfway between the second and the third. The
  // cap on i keeps i + 1 inside the list at age 1.
  const float along = age * (factors.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(along), factors.size() - 2);
  return glm::mix(factors[i], factors[i + 1], along - i);
}

// Evenly spread over the directions within `degrees` of +y.
Vec3 DirectionAboutUp(Random& random, float degrees) {
  // Bands of equal height on a sphere have equal area, so the height is drawn evenly; an evenly
  // drawn angle would crowd the pole.
  const float y = random.Float(std::cos(glm::radians(degrees)), 1);
  return AngleAxis(random.Float(0, 360), kUp) * Vec3(std::sqrt(std::max(1 - y * y, 0.0f)), y, 0);
}

struct Departure {
  Vec3 position;
  Vec3 direction;
};

Departure Depart(const EmitterSettings& settings, Random& random) {
  if (settings.shape == EmitterShape::Ring) {
    const Vec3 outwards = AngleAxis(random.Float(0, 360), kForward) * kRight;
    return {outwards * settings.radius, outwards};
  }
  if (settings.shape == EmitterShape::Sphere) {
    const Vec3 outwards = DirectionAboutUp(random, 180);
    // The volume within a distance grows with its cube, so the cube root fills the sphere evenly.
    // The cone's flat disc takes a square root likewise.
    return {outwards * settings.radius * std::cbrt(random.Float(0, 1)), outwards};
  }
  const Vec3 direction = DirectionAboutUp(random, settings.angle);
  if (settings.shape == EmitterShape::Cone) {
    const float distance = settings.radius * std::sqrt(random.Float(0, 1));
    return {AngleAxis(random.Float(0, 360), kUp) * kRight * distance, direction};
  }
  const Vec3 share{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
  return {share * settings.box / 2.0f, direction};
}

}  // namespace

ParticleEmitter::ParticleEmitter(EmitterSettings settings)
    : settings_(std::move(settings)), random_(Runtime::Get<ParticleSeeds>().Fork()) {}

std::vector<Particle> ParticleEmitter::Particles() const {
  const Mat4& world = Object().WorldMatrix();
  const float scale = glm::length(Vec3(world[0]));
  std::vector<Particle> particles;
  particles.reserve(births_.size());
  for (const Birth& birth : births_) {
    const float age = static_cast<float>(time_ - birth.time);
    const float drag = settings_.drag;
    // These are the integrals of motion under drag. With drag 2 at age 1, travel is about 0.43
    // instead of 1, and fall about 0.28 instead of 0.5.
    const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fall = drag > 0 ? (age - travel) / drag : age * age / 2;
    Vec3 position = birth.position + birth.velocity * travel;
    if (!settings_.worldSpace) position = world * Vec4(position, 1);
    // Gravity is applied after the change to world space, so it pulls down the world's axis
    // however the object is turned.
    particles.push_back({
        .position = position - kUp * (settings_.gravity * fall * scale),
        .size = birth.size * scale * OverLife(settings_.sizeOverLife, age / birth.life),
        .rotation = birth.rotation + birth.spin * age,
        .color = birth.color * OverLife(settings_.colorOverLife, age / birth.life),
    });
  }
  return particles;
}

void ParticleEmitter::OnEnable() {
  // Below 0 until the first animation phase, by which its maker has put the object in its place.
  time_ = -1;
  owed_ = 0;
}

void ParticleEmitter::OnDisable() { births_.clear(); }

void ParticleEmitter::OnAnimate() {
  const Vec3 position = Object().Position();
  if (time_ < 0) lastPosition_ = position;
  const double step = Clock::DeltaTime();
  // In the first step this is -1, so a burst at time 0 still falls after it.
  const double before = time_;
  time_ = std::max(time_, 0.0) + step;
  EmitBursts(before, time_);

  // Spread over the step and the way the object has come in it, so that a tail has no gaps.
  if (settings_.loops || time_ <= settings_.duration) owed_ += settings_.rate * step;
  // At rate 10 with 2.5 owed and a step of 0.25, births fall 0.15 and 0.05 seconds ago, and 0.5
  // carries over. A step of 0 adds nothing, so the loop is not entered and does not divide by it.
  while (owed_ >= 1) {
    const double age = std::min(--owed_ / settings_.rate, step);
    Emit(time_ - age, (lastPosition_ - position) * static_cast<float>(age / step));
  }
  lastPosition_ = position;
  std::erase_if(births_, [this](const Birth& birth) { return time_ >= birth.time + birth.life; });
}

void ParticleEmitter::EmitBursts(double from, double to) {
  const bool repeats = settings_.loops && settings_.duration > 0;
  for (const ParticleBurst& burst : settings_.bursts) {
    // With duration 2, a burst at 0.5 and `to` at 4.6, two rounds have passed and the burst falls
    // at 4.5. Just the latest round counts, so a step longer than the duration does not fire a
    // burst twice.
    const double rounds = repeats ? std::floor((to - burst.time) / settings_.duration) : 0;
    const double time = burst.time + std::max(rounds, 0.0) * settings_.duration;
    // The step's start is excluded and its end included, so a burst on the border of two steps
    // fires once.
    if (time <= from || time > to) continue;
    for (int i = 0; i < burst.count; ++i) Emit(time, Vec3(0));
  }
}

void ParticleEmitter::Emit(double time, const Vec3& lag) {
  if (std::ssize(births_) >= settings_.maxParticles) return;
  const Departure departure = Depart(settings_, random_);
  const int colors = static_cast<int>(settings_.colors.size());
  Birth birth{.time = time,
              .life = Draw(settings_.life),
              .position = departure.position,
              .velocity = departure.direction * Draw(settings_.speed),
              .size = Draw(settings_.size),
              .rotation = Draw(settings_.rotation),
              .spin = Draw(settings_.spin),
              .color = colors > 0 ? settings_.colors[random_.Int(0, colors)] : Color(1)};
  if (settings_.worldSpace) {
    birth.position = Vec3(Object().WorldMatrix() * Vec4(birth.position, 1)) + lag;
    // The fourth component 0 leaves the object's position out of the velocity, while its rotation
    // and scale still apply.
    birth.velocity = Object().WorldMatrix() * Vec4(birth.velocity, 0);
  }
  births_.push_back(birth);
}

float ParticleEmitter::Draw(const FloatRange& range) { return random_.Float(range.min, range.max); }

}  // namespace sweetspot
