// A window with an OpenGL ES 3.0 context, or such a context without anything to see. There is one
// at a time. Everything but drawing works without it: textures and meshes go to the GPU when they
// are first drawn.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

// Its text tells the player what to install.
class NoGraphicsError : public std::runtime_error {
 public:
  explicit NoGraphicsError(const std::string& reason);
};

class GlContext {
 public:
  // Both throw a NoGraphicsError.
  GlContext(const std::string& title, Int2 windowSize);
  GlContext();  // Offscreen: it needs no display, and draws into render textures only.
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* Window() const { return _window; }

  // Tells one context from the next; 0 while there is none.
  static int Serial();
  // A processor does the drawing, so every pixel is dear.
  static bool IsSoftware();

 private:
  void Open(const std::string& title, Int2 size, unsigned windowFlags);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
