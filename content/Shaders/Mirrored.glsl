// The texture with left and right changed over.
#define ALBEDO(uv) texture(MainTexture, vec2(1.0 - uv.x, uv.y))
#include "Surface.glsl"
