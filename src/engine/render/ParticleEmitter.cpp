/*
 * LateUpdate advances the particles by the frame's time and spawns new ones at the given rate, and
 * Collect turns the living ones into quads that face the drawing camera. Positions and velocities
 * are held in world space, so the object's matrix counts only at the moment of spawning. Enabling
 * clears the particles, and the first LateUpdate after it emits the burst and runs the prewarm.
 */
#include "engine/render/ParticleEmitter.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr size_t MostParticles = 4000;
// An emitter that moves faster than this has been put somewhere else, and leaves no trail.
constexpr float FastestTravel = 300;
// A particle vanishes as it comes to span this share of the picture's height: so near, it would
// hide the view and cost more than all the rest.
constexpr float LargestShare = 0.6f;

// A length of 0 means no ramp, so the result is 1 from the start.
float Ramp(float value, float length) { return length > 0 ? Clamp01(value / length) : 1; }

}  // namespace

COMPONENT(ParticleEmitter) {
  FIELDS(rate);
  schema.Field("material", &ParticleEmitter::_material);
  schema.Field("frames", &ParticleEmitter::_frames);
  schema.Field("burst", &ParticleEmitter::_burst);
  schema.Field("prewarm", &ParticleEmitter::_prewarm);
  schema.Field("box", &ParticleEmitter::_box);
  schema.Field("velocity", &ParticleEmitter::_velocity);
  schema.Field("scatter", &ParticleEmitter::_scatter);
  schema.Field("inherit", &ParticleEmitter::_inherit);
  schema.Field("gravity", &ParticleEmitter::_gravity);
  schema.Field("drag", &ParticleEmitter::_drag);
  schema.Field("life", &ParticleEmitter::_life);
  schema.Field("size", &ParticleEmitter::_size);
  schema.Field("growth", &ParticleEmitter::_growth);
  schema.Field("spin", &ParticleEmitter::_spin);
  schema.Field("tumbles", &ParticleEmitter::_tumbles);
  schema.Field("colors", &ParticleEmitter::colors);
  schema.Field("fade", &ParticleEmitter::_fade);
}

// AddQuad divides by the life and the frame count, and Spawn picks from the colours, so none of
// them may be zero or empty.
void ParticleEmitter::Validate() const {
  if (!_material || colors.empty() || _frames < 1 || std::min(_life.x, _life.y) <= 0) {
    throw std::runtime_error("particles need a material, a colour, a frame and a life");
  }
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  _random = RandomStream(SceneRenderer::Current().random.Bits());
  _particles.clear();
  _lastPosition.reset();
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(GetObject().Position(), Vec3(0));
}

void ParticleEmitter::LateUpdate() {
  // Both the prewarm and the travel are divided by this time below.
  if (Time::Delta() <= 0) return;
  const Vec3 position = GetObject().Position();
  int steps = 1;
  // Not on waking, when whoever made the emitter may not have placed it yet.
  if (!_lastPosition) {
    Emit(_burst);
    // A prewarm of 1 second at 0.25 a frame adds 4 steps. The burst is already out and ages
    // through them.
    steps += static_cast<int>(_prewarm / Time::Delta());
  }
  Vec3 travel = position - _lastPosition.value_or(position);
  if (glm::length(travel) > FastestTravel * Time::Delta()) travel = Vec3(0);
  _lastPosition = position;

  for (; steps > 0; --steps) {
    Move(Time::Delta());
    // Fractions carry over: at a rate of 10 and 0.25 seconds a frame, 2.5 are owed, 2 spawn and
    // 0.5 waits. The random share of the travel spreads them along the path since the last frame,
    // where they would otherwise come out in clumps.
    for (_owed += rate * Time::Delta(); _owed >= 1; --_owed) {
      Spawn(position - travel * _random.Value(), travel / Time::Delta() * _inherit);
    }
  }
}

void ParticleEmitter::Spawn(Vec3 origin, Vec3 carried) {
  // The particle is dropped, yet LateUpdate counts it as paid, so no backlog bursts out once there
  // is room.
  if (_particles.size() >= MostParticles) return;
  // Rotation and scale without the translation, so the box and the velocities turn and grow with
  // the object.
  const glm::mat3 axes = GetObject().WorldMatrix();
  _particles.push_back({
      .position = origin + axes * _random.Within(_box / 2.f),
      .velocity = carried + axes * (_velocity + _random.Within(_scatter)),
      .age = 0,
      .life = _random.Range(_life.x, _life.y),
      .size = _random.Range(_size.x, _size.y) * glm::length(axes[0]),
      .angle = _spin > 0 ? _random.Range(0.f, 360.f) : 0,
      .spin = _random.Range(-_spin, _spin),
      .color = colors.at(_random.Range(0, static_cast<int>(colors.size()))),
      .frame = _random.Range(0, _frames),
  });
}

void ParticleEmitter::Move(float seconds) {
  // Exponential decay, so the drag takes the same share over a second however that is cut into
  // frames.
  const float kept = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = particle.velocity * kept - Axis::Up * (_gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::AddQuad(Geometry& geometry, const Particle& particle,
                              const Camera& camera) const {
  const float t = particle.age / particle.life;
  const float size = particle.size * Lerp(1.f, _growth, t);
  const Object& eye = camera.GetObject();
  const float pictureHeight =
      2 * camera.Spread().y * glm::distance(particle.position, eye.Position());
  // Also keeps a particle right at the eye, where the height is 0, from the division below.
  if (size >= LargestShare * pictureHeight) return;
  // Nearness fades it ahead of that limit: whole up to a share of 0.3, half at 0.45, gone at 0.6.
  const float alpha = particle.color.a * Ramp(t, _fade.x) * Ramp(1 - t, _fade.y) *
                      Ramp(LargestShare - size / pictureHeight, LargestShare / 2);

  const Quat turn = eye.Rotation() * glm::angleAxis(glm::radians(particle.angle), Axis::Forward);
  constexpr float TumblesToATurn = 2.3f;
  // Squashes the height between full and nothing, which looks like turning over.
  const float tilt =
      _tumbles ? std::abs(std::cos(glm::radians(particle.angle) * TumblesToATurn)) : 1;
  const float width = 1.f / _frames;
  geometry.AddQuad(particle.position, turn * Axis::Right * (size / 2),
                   turn * Axis::Up * (size / 2 * tilt), particle.color.WithAlpha(alpha),
                   {{particle.frame * width, 0}, {(particle.frame + 1) * width, 1}});
}

void ParticleEmitter::Collect(DrawList& list) {
  if (!_material) return;
  Geometry geometry;
  for (const Particle& particle : _particles) AddQuad(geometry, particle, list.GetCamera());
  _mesh.SetGeometry(std::move(geometry));
  list.AddParticles(_mesh, *_material);
}

}  // namespace engine
