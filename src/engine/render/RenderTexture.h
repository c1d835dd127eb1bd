// A texture that cameras draw into, with a depth and stencil buffer of its own. It may be seen
// in its own picture, as on a video board, which then shows the picture before.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  // Edges are smoothed by multisampling: always, never, or only where a GPU makes it cheap.
  enum class Smoothing { OnGpu, Never, Always };

  explicit RenderTexture(Int2 size, Smoothing smoothing = Smoothing::OnGpu)
      : Texture({}), _size(glm::max(size, Int2(1))), _smoothing(smoothing) {}

  Int2 Size() const override { return _size; }
  bool IsBottomUp() const override { return true; }
  void Bind(int unit, Sampling sampling) override;

  // Drawing goes here from Begin to End.
  Surface Begin();
  void End();
  // Whether the picture just drawn holds an earlier one that was missing or long out of date.
  bool ShowsStalePicture() const { return _showsStalePicture; }
  // What has been drawn, opaque.
  Image Read();

 private:
  void Create();
  void CopyFrom(const GlObject& framebuffer);

  Int2 _size;
  Smoothing _smoothing;
  GlObject _framebuffer{GlObject::Kind::Framebuffer};
  GlObject _depth{GlObject::Kind::Renderbuffer};
  GlObject _multisampled{GlObject::Kind::Framebuffer};
  GlObject _multisampledColor{GlObject::Kind::Renderbuffer};

  bool _isBeingDrawn = false;
  bool _showsItself = false;
  bool _showsStalePicture = false;
  // GL must not read the texture that it draws into, so a copy stands in for it.
  std::unique_ptr<RenderTexture> _earlier;
  std::optional<int64_t> _earlierFrame;
};

// Makes `surface` the target of drawing.
void BindSurface(const Surface& surface);
// Clears the bound surface, with its depth and stencil.
void ClearSurface(Color color);

}  // namespace engine
