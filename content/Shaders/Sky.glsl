// The panorama behind everything.
#include "Scene.glsl"

VARYING vec2 uv;

#ifdef VERTEX
void main() {
  uv = inUv;
  vec4 direction = ViewProjection * vec4(inPosition, 0.0);
  gl_Position = vec4(direction.xy, direction.w * 0.999999, direction.w);
}
#else
void main() { color = vec4(textureLod(MainTexture, uv, 0.0).rgb, 1.0); }
#endif
