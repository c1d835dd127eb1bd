// A groomed coat, and everything that a horse wears. The light is summed on squared colours, which
// is near enough to linear for muscles to read and costs one root.
#ifdef SHADOW
#include "Surface.glsl"
#else
#include "Scene.glsl"
#include "Skin.glsl"

VARYING vec2 uv;
VARYING vec4 paint;
VARYING vec3 normal;
VARYING vec3 towardsEye;
VARYING vec3 lamplight;
VARYING vec3 finish;  // Openness to the sky, gloss, and fog.
#ifdef PARTS
VARYING vec2 slot;  // Whether it shows the second texture, or the third.
#endif

#ifdef VERTEX
layout(location = 6) in vec4 inPaint;
layout(location = 7) in vec2 inFinish;
#ifdef CLOTH
#include "Cloth.glsl"
#endif

void main() {
  vec3 position = inPosition;
#ifdef CLOTH
  position += Flutter().xyz;
#endif
  mat3x4 skin = SkinRows();
  vec4 world = Model * vec4(vec4(position, 1.0) * skin, 1.0);
  gl_Position = ViewProjection * world;
  uv = inUv;
#ifdef PARTS
  slot = inColor.rg;
#endif
  paint = inPaint;
  normal = normalize(mat3(Model) * (vec4(inNormal, 0.0) * skin));
  towardsEye = normalize(Eye - world.xyz);
  finish = vec3(inFinish.x, inFinish.y + 0.6 * Wetness, FogAt(world.xyz));

  lamplight = vec3(0.0);
  for (int i = 0; i < LampCount; ++i) {
    vec3 towardsLamp = LampPlaces[i].xyz - world.xyz;
    float reach = length(towardsLamp) * LampPlaces[i].w;
    float strength = max(1.0 - reach * reach, 0.0);
    vec3 light = LampColors[i].rgb * strength * strength;
    lamplight += light * light * max(dot(normal, normalize(towardsLamp)) * 0.85 + 0.15, 0.0);
  }
}
#endif

#ifdef FRAGMENT
#ifndef COAT
#define COAT(uv) (texture(MainTexture, uv).rgb * MainColor.rgb)
#endif

// The scene's lights are made to be added up in sRGB. These bring their squares to the same sum.
const float SunGain = 2.6;
const float SkyGain = 1.35;

void main() {
#ifdef TEXTURED
  vec3 coat = COAT(uv);
#else
  vec3 coat = MainColor.rgb;
#endif
  vec3 albedo = coat * coat * (0.75 + 0.25 * coat) * paint.a + paint.rgb;
  vec3 n = normalize(normal);
  float openness = finish.x;
  float up = n.y * 0.5 + 0.5;
  float facing = clamp(dot(n, TowardsSun) * 0.94 + 0.06, 0.0, 1.0);
  vec3 sun = Sunlight * Sunlight * SunGain;
  vec3 sky = LightFromAbove * LightFromAbove * SkyGain;
  vec3 around = mix(LightFromBelow * LightFromBelow * SkyGain, sky, up);
  vec3 light = albedo * ((sun * facing + lamplight) * (0.4 + 0.6 * openness) + around * openness);

  // Hair shines in its own colour, and catches the sky along its outline.
  float along = max(dot(n, normalize(towardsEye + TowardsSun)), 0.0);
  float sharpness = 17.0 * max(finish.y, 1.0);
  float spot = along / (sharpness - sharpness * along + along);
  float edge = 1.0 - abs(dot(n, towardsEye));
  vec3 highlight = spot * spot * min(3.0 * facing, 1.0) * sun * (0.05 + 0.4 * sqrt(albedo) * (1.0 - albedo));
  light += finish.y * openness * openness * (highlight + 0.34 * edge * edge * edge * up * (sky + lamplight));

  color = vec4(mix(sqrt(light), Fog.rgb, finish.z), 1.0);
}
#endif
#endif
