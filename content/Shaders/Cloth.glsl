// The waves that run through cloth, from the edge that is held to the one that is free.
uniform vec4 ClothSpan;   // Where it is held, and how fast it loosens, in texture coordinates.
uniform vec4 ClothReach;  // To and fro, and outwards.
uniform vec3 ClothWave;   // Waves so far, waves from edge to edge, and the darkness of folds.

// How far the vertex moves, and by what its colour is multiplied.
vec4 Flutter() {
  vec2 offset = inUv - ClothSpan.xy;
  float looseness = clamp(dot(offset, ClothSpan.zw), 0.0, 1.0);
  float across = offset.x * ClothSpan.w - offset.y * ClothSpan.z;
  float angle = radians(360.0) * (ClothWave.x - looseness * ClothWave.y);
  // Two waves that slant against each other, so that no two beats are alike.
  vec2 angles = angle * vec2(1.0, 1.7) + across * vec2(3.0, -7.0);
  vec2 shares = vec2(0.7, 0.3) * looseness;
  float height = dot(sin(angles), shares);
  float slope = dot(cos(angles), shares);
  return vec4(ClothReach.xyz * height + inNormal * ClothReach.w * (height + looseness) / 2.0,
              1.0 - ClothWave.z * (slope + looseness) / 2.0);
}
