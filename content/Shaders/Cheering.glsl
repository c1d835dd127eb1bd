// People in the round who hop for joy, in waves that run through them.
#define MOVE(position) (position + vec3(0.0, 0.09 * abs(sin(Time * 4.2 + dot(position.xz, vec2(0.9, 1.7)))), 0.0))
#include "Surface.glsl"
