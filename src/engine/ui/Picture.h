// Shows a texture of its own: a backdrop, a download, or what a camera has drawn.
#pragma once

#include <memory>

#include "engine/ui/Widget.h"

namespace engine {

// Cover crops the texture and Contain leaves a margin, both to keep its shape.
enum class PictureFit { Stretch, Cover, Contain };
ENUM_NAMES(PictureFit, Stretch, Cover, Contain)

class Picture : public Widget {
 public:
  static void Describe(Schema<Picture>& schema);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);

 private:
  Vec2 NaturalSize() const override;
  void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;

  std::shared_ptr<Texture> _texture;
  PictureFit _fit = PictureFit::Stretch;
  // The texture's own alpha does not count, which is much cheaper to draw.
  bool _isOpaque = false;
};

}  // namespace engine
