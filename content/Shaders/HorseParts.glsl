// Several parts of a horse in one call, each with a texture of its own: the main texture, and
// "_Texture1" or "_Texture2" where the vertices' colour is red or green. Parts that are painted
// (tack, breeches, boots) show no texture and may come along in any slot. All three are read, so
// that each keeps its smaller copies at the seams.
#define PARTS
#ifdef FRAGMENT
uniform sampler2D _Texture1;
uniform sampler2D _Texture2;
#define COAT(uv) (mix(mix(texture(MainTexture, uv).rgb, texture(_Texture1, uv).rgb, slot.x), texture(_Texture2, uv).rgb, slot.y) * MainColor.rgb)
#endif
#include "Horse.glsl"
