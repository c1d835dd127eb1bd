// Throws out small pictures that fly, swell, fade and fall: dust, turf, spray, confetti. Once out,
// they stay where they are in the world when the emitter moves on.
#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class ParticleEmitter : public Renderer {
 public:
  static void Describe(Schema<ParticleEmitter>& schema);

  void Emit(int count);
  int Count() const { return static_cast<int>(_particles.size()); }
  void Collect(DrawList& list) override;

  // Particles a second.
  float rate = 0;
  // Each new particle takes one of these.
  std::vector<Color> colors{Colors::White};

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin;
    Color color;
    int frame;
  };

  void OnEnable() override;
  void LateUpdate() override;
  void Validate() const override;
  void Spawn(Vec3 origin, Vec3 carried);
  void Move(float seconds);
  void AddQuad(Geometry& geometry, const Particle& particle, const Camera& camera) const;

  std::shared_ptr<Material> _material;
  // The texture holds this many pictures side by side; each particle takes one.
  int _frames = 1;
  // Emitted at once whenever the emitter is switched on.
  int _burst = 0;
  // Seconds that it has seemingly run by then.
  float _prewarm = 0;

  // These three are in the object's space. Particles start within the box, which is centred.
  Vec3 _box{0};
  Vec3 _velocity{0};
  Vec3 _scatter{0};
  // The share of the emitter's own velocity that a particle starts with.
  float _inherit = 0;
  float _gravity = 0;
  // The rate, per second, at which a particle loses its velocity.
  float _drag = 0;

  // Each particle draws a value between the two.
  Vec2 _life{1};
  Vec2 _size{1};
  // A particle's size at the end of its life, as a multiple of that at the start.
  float _growth = 1;
  // The most degrees a second.
  float _spin = 0;
  // Turns end over end as well, like a scrap of paper.
  bool _tumbles = false;
  // The shares of its life that a particle takes to appear and to vanish.
  Vec2 _fade{0};

  std::vector<Particle> _particles;
  RandomStream _random{0};
  std::optional<Vec3> _lastPosition;
  float _owed = 0;
  Mesh _mesh;
};

}  // namespace engine
