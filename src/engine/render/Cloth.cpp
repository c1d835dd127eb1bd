/*
 * Advances a wave count and a strength with time, and hands both to the shader in Bind. OnEnable
 * ties the cloth to the renderer beside it, where DrawList finds it.
 */
#include "engine/render/Cloth.h"

#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float SecondsToFullStrength = 0.6f;
// After so many waves the motion in Cloth.glsl repeats itself.
constexpr float Period = 10;

}  // namespace

COMPONENT(Cloth) {
  schema.Field("held", &Cloth::_held);
  schema.Field("free", &Cloth::_free);
  schema.Field("sway", &Cloth::_sway);
  schema.Field("billow", &Cloth::_billow);
  schema.Field("wavesPerSecond", &Cloth::_wavesPerSecond);
  schema.Field("ripples", &Cloth::_ripples);
  schema.Field("shade", &Cloth::_shade);
}

void Cloth::Validate() const {
  if (!GetObject().Get<Renderer>()) throw std::runtime_error("cloth needs a renderer beside it");
  // Bind divides by the squared distance between the two points.
  if (_held == _free) throw std::runtime_error("cloth cannot be held where it is free");
}

void Cloth::OnEnable() {
  GetObject().Get<Renderer>()->cloth = this;
  // A random start keeps cloths from waving in unison.
  _waves = SceneRenderer::Current().random.Range(0.f, Period);
  _strength = 0;
}

void Cloth::Update() {
  _waves = Repeat(_waves + _wavesPerSecond * Time::Delta(), Period);
  _strength = MoveTowards(_strength, 1, Time::Delta() / SecondsToFullStrength);
}

void Cloth::Bind(ShaderProgram& program) const {
  const Vec2 span = _free - _held;
  // The dot product of the last two numbers with an offset from _held is 0 at _held and 1 at
  // _free. For a span of (0, 2) they are (0, 0.5), so an offset of (0, 1) gives 0.5.
  program.Set("ClothSpan", Vec4(_held, span / glm::dot(span, span)));
  program.Set("ClothReach", Vec4(_sway, _billow) * _strength);
  program.Set("ClothWave", Vec3(_waves, _ripples, _shade * _strength));
}

}  // namespace engine
