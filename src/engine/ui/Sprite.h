// Shows a sprite of an atlas. One with a border is sliced: its edges keep their width while the
// middle stretches. With a border only left and right, as the slanted shapes have, the ends scale
// with the height, which keeps their angle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Widget.h"

namespace engine {

// Which part of the sprite a fill amount below 1 leaves: from the left, from the bottom, or
// clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };
ENUM_NAMES(Fill, Horizontal, Vertical, Radial)

class Sprite : public Widget {
 public:
  static void Describe(Schema<Sprite>& schema);

  const std::string& SpriteName() const { return _sprite; }
  // An empty name shows nothing. An unknown one shows nothing and logs an error.
  void SetSprite(std::string_view name);
  // Null while it shows nothing.
  const SpriteFrame* Frame() const { return SpriteAtlas::Find(_sprite); }

  ~Sprite() override;
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

 private:
  void Validate() const override;
  Vec2 NaturalSize() const override;
  void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;
  void AddSlices(UiMesh& mesh, const SpriteFrame& frame) const;
  void AddTiles(UiMesh& mesh, const SpriteFrame& frame) const;
  void ApplyFill(UiMesh& mesh) const;
  // Counts the sprite among those that show the atlas, which keeps the GPU's copy of it.
  void Show(std::shared_ptr<Texture> texture);

  std::shared_ptr<Texture> _shown;

  std::string _sprite;
  bool _tiled = false;
  bool _keepsAspect = false;
  bool _flipX = false;
  bool _flipY = false;
  Fill _fill = Fill::Horizontal;
  bool _fillsBackwards = false;
  float _fillAmount = 1;
};

}  // namespace engine
