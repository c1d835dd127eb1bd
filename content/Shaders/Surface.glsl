// The shader of nearly everything. Another can include it after defining MOVE(position), which
// shifts a vertex within its model, or ALBEDO(uv), which replaces the main texture.
#include "Scene.glsl"
#include "Skin.glsl"

VARYING vec2 uv;
VARYING vec4 tint;
VARYING float fog;
#ifdef LIT
VARYING vec3 point;
VARYING vec3 normal;
#endif

#ifdef VERTEX
#ifndef MOVE
#define MOVE(position) position
#endif
#ifdef CLOTH
#include "Cloth.glsl"
#endif

void main() {
  vec3 position = MOVE(inPosition);
  tint = inColor * MainColor;
#ifdef CLOTH
  vec4 flutter = Flutter();
  position += flutter.xyz;
  tint.rgb *= flutter.w;
#endif
  mat3x4 skin = SkinRows();
  vec4 world = Model * vec4(vec4(position, 1.0) * skin, 1.0);
  gl_Position = ViewProjection * world;
  uv = IsBottomUp ? vec2(inUv.x, 1.0 - inUv.y) : inUv;
  fog = FogAt(world.xyz);
#ifdef BAKED
  tint.rgb *= BakedTint;
#endif
#ifdef LIT
  point = world.xyz;
  normal = mat3(Model) * (vec4(inNormal, 0.0) * skin);
#endif
}
#endif

#ifdef FRAGMENT
#ifdef LIT
#include "Lighting.glsl"
#endif
#ifndef ALBEDO
#define ALBEDO(uv) texture(MainTexture, uv)
#endif

void main() {
  vec4 surface = tint;
#ifdef TEXTURED
  surface *= ALBEDO(uv);
#endif
#ifdef MASKED
  if (surface.a < 0.5) discard;
#endif
#ifndef SEE_THROUGH
  surface.a = 1.0;
#endif
#ifdef LIT
  surface.rgb = Lit(surface.rgb, point, normalize(gl_FrontFacing ? normal : -normal));
#endif
#ifdef SHADOW
  color = vec4(mix(Shade, vec3(1.0), fog), 1.0);
#else
  color = vec4(mix(surface.rgb, Fog.rgb, fog), surface.a);
#endif
}
#endif
