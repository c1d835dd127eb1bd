#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderStats.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace engine {

Painter::Painter(RenderTexture::Smoothing smoothing) : _smoothing(smoothing) {
  Screen::SetCapturer([this] { return Capture(); });
}

Painter::~Painter() {
  if (World::Exists()) Screen::SetCapturer({});
}

void Painter::Paint(const Surface& surface) {
  RenderStats::Current() = {};
  BindSurface(surface);
  ClearSurface(Colors::Black);
  World::Current().Draw(surface);
}

void Painter::PaintOffscreen() {
  if (GlContext::Serial() == 0) _context = std::make_unique<GlContext>();
  if (!_target || _target->Size() != Screen::Size()) {
    _target = std::make_unique<RenderTexture>(Screen::Size(), _smoothing);
  }
  Paint(_target->Begin());
  _target->End();
  glFinish();
}

Image Painter::Capture() {
  PaintOffscreen();
  return _target->Read();
}

}  // namespace engine
