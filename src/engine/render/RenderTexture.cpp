/*
 * GL objects are made on first use, by Create. Begin binds the framebuffer to draw into, the
 * multisampled one if there is one, and End resolves that into the texture that Bind and Read use.
 * If the texture was bound while it was being drawn, End also saves the picture for the next time.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/GlContext.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int Samples = 4;
constexpr int FramesUntilStale = 15;

void AttachBuffer(GlObject& buffer, GLenum attachment, GLenum format, Int2 size, int samples) {
  buffer.Create();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

void RenderTexture::Create() {
  if (!_texture.Create()) return;
  GLint previous = 0;
  // Bind may come here in the middle of another target's drawing, so that one's framebuffer is put
  // back at the end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
  Apply({Sampling::Filter::Smooth});

  _framebuffer.Create();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  // New storage has undefined content. This makes a texture black that is shown before its first
  // drawing.
  ClearSurface(Colors::Black);

  const bool smooths = _smoothing == Smoothing::Always ||
                       (_smoothing == Smoothing::OnGpu && !GlContext::IsSoftware());
  if (smooths) {
    _multisampled.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Name());
    AttachBuffer(_multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, Samples);
  }
  // Goes to the framebuffer bound last, and needs the same sample count as its colour, or that
  // framebuffer would be incomplete.
  AttachBuffer(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _size,
               smooths ? Samples : 0);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::Bind(int unit, Sampling) {
  if (_isBeingDrawn) {
    _showsItself = true;
    if (!_earlier) _earlier = std::make_unique<RenderTexture>(_size, Smoothing::Never);
    return _earlier->Bind(unit, {});
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  Create();
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

Surface RenderTexture::Begin() {
  Create();
  _isBeingDrawn = true;
  _showsItself = false;
  const Surface surface{(_multisampled.Exists() ? _multisampled : _framebuffer).Name(), _size};
  BindSurface(surface);
  return surface;
}

void RenderTexture::End() {
  _isBeingDrawn = false;
  if (_multisampled.Exists()) CopyFrom(_multisampled);
  _showsStalePicture = false;
  if (!_showsItself) return;
  // Judged before the new copy is made. With the last one at frame 100, frame 115 still counts as
  // current and 116 as stale, while a second drawing in the same frame finds a fresh one.
  _showsStalePicture = !_earlierFrame || Time::Frame() - *_earlierFrame > FramesUntilStale;
  _earlier->CopyFrom(_framebuffer);
  _earlierFrame = Time::Frame();
}

void RenderTexture::CopyFrom(const GlObject& framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Image RenderTexture::Read() {
  Create();
  Image image(_size.x, _size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // GL delivers the bottom row first.
  image.FlipVertically();
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

void BindSurface(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.size.x, surface.size.y);
}

void ClearSurface(Color color) {
  // glClear obeys the depth mask, and a see-through draw may have left it off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine
