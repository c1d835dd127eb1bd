// Moves a vertex with its joints. Each joint is three rows of a matrix.
#if defined(VERTEX) && defined(SKINNED)
const int MaxJoints = 48;
layout(location = 4) in vec4 inJoints;  // In 255ths.
layout(location = 5) in vec4 inWeights;
uniform vec4 Joints[3 * MaxJoints];

// To be multiplied from the left: vec4(position, 1.0) * SkinRows().
mat3x4 SkinRows() {
  ivec4 first = 3 * ivec4(inJoints * 255.0 + 0.5);
  mat3x4 rows;
  for (int row = 0; row < 3; ++row) {
    rows[row] = Joints[first.x + row] * inWeights.x + Joints[first.y + row] * inWeights.y +
                Joints[first.z + row] * inWeights.z + Joints[first.w + row] * inWeights.w;
  }
  return rows;
}
#elif defined(VERTEX)
mat3x4 SkinRows() { return mat3x4(1.0); }
#endif
