// A row of spectators on one card that runs along z. Its u counts their places and its alpha is the
// share of them that are taken. The texture has a column for each person and a row for each pose:
// at rest, clapping, arms up. Everyone has a mood and a beat of their own.
#include "Scene.glsl"

const vec2 Cells = vec2(48.0, 3.0);

VARYING vec2 uv;
VARYING vec4 tint;
VARYING float fog;
flat VARYING float row;

#ifdef VERTEX
void main() {
  vec4 world = Model * vec4(inPosition, 1.0);
  gl_Position = ViewProjection * world;
  uv = inUv;
  tint = inColor * vec4(BakedTint, 1.0);
  fog = FogAt(world.xyz);
  row = fract(inPosition.x * 0.731) * 61.0;
}
#else
vec3 Chance(float seed) {
  vec3 p = fract(seed * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yzx + 33.33);
  return fract((p.xxy + p.yzz) * p.zyx);
}

void main() {
  vec3 chance = Chance(floor(uv.x) + row * 17.0);
  // From 0 to 4: idle, two kinds of applause and two of celebration.
  float mood = floor(chance.y * chance.y * 5.0);
  float beat = abs(fract(Time * (0.5 + 0.4 * mood) + chance.z * 7.0) * 2.0 - 1.0);
  float pose = floor(min(mood * 0.4 + beat * 0.9, 2.0));
  float crouch = beat * beat * (0.015 + 0.022 * mood);

  vec2 cell = vec2(floor(chance.x * Cells.x), pose);
  vec2 within = vec2(fract(uv.x), max(uv.y - crouch, 0.02) * 0.97);
  // The jumps from cell to cell must not choose the mip level.
  vec2 texels = fwidth(uv) * vec2(textureSize(MainTexture, 0)) / Cells;
  float level = min(log2(max(texels.x * 0.5, texels.y)), 3.0);
  vec4 person = textureLod(MainTexture, (cell + within) / Cells, level);
  if (person.a < 0.5 || chance.z > tint.a) discard;
#ifdef SHADOW
  color = vec4(mix(Shade, vec3(1.0), fog), 1.0);
#else
  color = vec4(mix(person.rgb * tint.rgb, Fog.rgb, fog), 1.0);
#endif
}
#endif
