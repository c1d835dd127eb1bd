/*
 * Ties a GL object to the context that made it by keeping that context's serial number beside the
 * name. Create and Release both go by Exists(), so a name from a context that is gone is neither
 * reused nor deleted.
 */
#include "engine/render/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/render/GlContext.h"

namespace engine {

bool GlObject::Exists() const { return _context != 0 && _context == GlContext::Serial(); }

bool GlObject::Create() {
  if (Exists()) return false;
  // Without a context this is 0, so the object still counts as not made after the throw.
  _context = GlContext::Serial();
  if (_context == 0) throw std::logic_error("drawing needs a graphics context");
  switch (_kind) {
    case Kind::Texture:
      glGenTextures(1, &_name);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
    case Kind::Program:
      _name = glCreateProgram();
      break;
  }
  return true;
}

void GlObject::Release() {
  // A later context may give out the same number again, and deleting by an old name would then
  // destroy another object.
  if (!Exists()) return;
  _context = 0;
  switch (_kind) {
    case Kind::Texture:
      glDeleteTextures(1, &_name);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &_name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_name);
      break;
    case Kind::Program:
      glDeleteProgram(_name);
      break;
  }
}

}  // namespace engine
