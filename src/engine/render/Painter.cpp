#include "engine/render/Painter.h"

#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/Assets.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The allocator keeps what is freed, for the renderer's sake (see GlContext), and a busy stretch
// such as a scene's arrival or a screen full of new pictures leaves much of it in memory. It goes
// back to the system now and then: seldom enough that the renderer's own blocks, taken again in
// every frame, are mostly kept. After a frame that read from the content, which only loading does,
// it goes back at once: the files, what was parsed and what was unpacked there would otherwise pile
// up over the frames of a load. The atlases that no sprite shows any more go back with it.
constexpr int PaintsBetweenTrims = 30;

void TrimNowAndThen() {
#ifdef __GLIBC__
  static int paints = 0;
  static uint64_t filesRead = 0;
  const uint64_t read = Assets::FilesRead();
  const bool hasLoaded = read != std::exchange(filesRead, read);
  const bool isDue = ++paints % PaintsBetweenTrims == 0;
  if (isDue) Texture::ReleaseUnshown();
  if (isDue || hasLoaded) malloc_trim(0);
#endif
}

}  // namespace

Painter::Painter(RenderTexture::Smoothing smoothing) : _smoothing(smoothing) {
  Screen::SetCapturer([this] { return Capture(); });
}

Painter::~Painter() {
  if (World::Exists()) Screen::SetCapturer({});
}

void Painter::Paint(const Surface& surface) {
  TrimNowAndThen();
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
