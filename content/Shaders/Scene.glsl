// What every shader of the 3D world is given. Colours stay in sRGB throughout, which spares each
// pixel two conversions.
const int MaxLamps = 4;

uniform mat4 ViewProjection;
uniform vec3 Eye;
uniform float Time;

uniform vec3 TowardsSun;
uniform vec3 Sunlight;
uniform vec3 LightFromAbove;
uniform vec3 LightFromBelow;
uniform vec3 BakedTint;
uniform vec3 Shade;
uniform float ShadowDistance;
uniform float Wetness;
uniform vec4 Fog;  // The colour, and one over the distance at which it is half of what is seen.
uniform highp int LampCount;
uniform vec4 LampPlaces[MaxLamps];  // With one over the range.
uniform vec4 LampColors[MaxLamps];

uniform sampler2D MainTexture;
uniform bool IsBottomUp;  // The main texture is one that a camera has drawn.
uniform vec4 MainColor;
uniform vec2 Finish;  // Metal and roughness.

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
#ifdef INSTANCED
layout(location = 12) in mat4 Model;
#else
uniform mat4 Model;
#endif

float FogAt(vec3 point) {
  float away = distance(point, Eye);
  float fog = 1.0 - exp2(-away * Fog.a);
#ifdef SHADOW
  fog = max(fog, smoothstep(0.75 * ShadowDistance, ShadowDistance, away));
#endif
  return fog;
}
#else
out vec4 color;
#endif
