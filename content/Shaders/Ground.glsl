// Track, lawn and lake. Broad patches of light and dark hide that the texture repeats, and water
// gathers in its dark places, where it mirrors the haze at a glancing angle.
#include "Scene.glsl"

// The green of the texture at which water begins, and at which it is deep; how well it mirrors; and
// how wet the ground is without rain.
uniform vec4 Puddles;
// Texture coordinates a second.
uniform vec4 Drift;

VARYING vec2 uv;
VARYING vec3 tint;
VARYING vec2 fogAndSheen;

#ifdef VERTEX
void main() {
  vec3 world = (Model * vec4(inPosition, 1.0)).xyz;
  gl_Position = ViewProjection * vec4(world, 1.0);
  uv = inUv + Drift.xy * Time;
  float patches = sin(world.x * 0.043 + 2.0 * sin(world.z * 0.031)) * sin(world.z * 0.057 + world.x * 0.02);
  tint = inColor.rgb * MainColor.rgb * BakedTint * (1.0 + patches * vec3(0.07, 0.045, 0.03));
  tint *= 1.0 - Wetness * vec3(0.16, 0.23, 0.3);
  float glance = 1.0 - abs(normalize(Eye - world).y);
  fogAndSheen = vec2(FogAt(world), max(Wetness, Puddles.w) * Puddles.z * (0.2 + 0.8 * glance * glance));
}
#else
void main() {
#ifdef SOFTWARE
  // Without anisotropic filtering the ground would be a blur a few lengths ahead.
  vec3 ground = texture(MainTexture, uv, -1.1).rgb;
#else
  vec3 ground = texture(MainTexture, uv).rgb;
#endif
  float water = clamp((ground.g - Puddles.x) / (Puddles.y - Puddles.x), 0.06, 1.0);
  ground = mix(ground * tint, Fog.rgb * 1.25, water * fogAndSheen.y);
  color = vec4(mix(ground, Fog.rgb, fogAndSheen.x), 1.0);
}
#endif
