// Tells GL where one member of each vertex lies in the bound buffer.
#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine {

// Whole numbers reach the shader as fractions from 0 to 1.
template <class Vertex>
void SetAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace engine
