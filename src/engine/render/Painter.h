// Draws the world, onto a surface or into a picture. It is also what Screen::Capture uses for as
// long as it lives.
#pragma once

#include <memory>

#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Painter {
 public:
  explicit Painter(RenderTexture::Smoothing smoothing = RenderTexture::Smoothing::Never);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  static void Paint(const Surface& surface);
  // At the screen's size, and complete when the call returns. Opens an offscreen context when there
  // is none.
  void PaintOffscreen();
  Image Capture();

 private:
  RenderTexture::Smoothing _smoothing;
  std::unique_ptr<GlContext> _context;
  std::unique_ptr<RenderTexture> _target;
};

}  // namespace engine
