// Owns the name of one GL object. It may outlive the context, after which it counts as not made.
#pragma once

namespace engine {

class GlObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GlObject(Kind kind) : _kind(kind) {}
  ~GlObject() { Release(); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  // Makes the object unless the present context has it, and answers whether it did.
  bool Create();
  bool Exists() const;
  void Release();
  unsigned Name() const { return _name; }

 private:
  Kind _kind;
  unsigned _name = 0;
  int _context = 0;
};

}  // namespace engine
