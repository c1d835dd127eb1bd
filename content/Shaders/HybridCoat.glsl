// Two coats in one: the main texture, and "_Texture2" over it by "_Blend", tinted by "_Color". It
// darkens the mix as breeding does, so that the preview shows the coat that the foal will have.
#ifdef FRAGMENT
uniform sampler2D _Texture2;
uniform float _Blend;
uniform vec4 _Color;
const float BredBrightness = 0.72;

#define COAT(uv) (mix(texture(MainTexture, uv).rgb, texture(_Texture2, uv).rgb, _Blend) * _Color.rgb * BredBrightness)
#endif
#include "Horse.glsl"
