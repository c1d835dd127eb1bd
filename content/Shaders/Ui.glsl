// Sprites, pictures and text.
VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 inPixel;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 ScreenSize;

void main() {
  uv = inUv;
  tint = inColor;
  gl_Position = vec4(inPixel / ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D MainTexture;
out vec4 color;

// The bias prefers a larger copy of the texture, slightly shrunk, to a smaller one blown up.
void main() { color = texture(MainTexture, uv, -0.4) * tint; }
#endif
