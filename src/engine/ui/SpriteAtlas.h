// The sprites that the bake has packed under Atlases/. A sprite's name is unique among all atlases.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace engine {

// Widths of the edges that do not stretch.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct SpriteFrame {
  // Loaded when first asked for. `drawnScale` is the sprite's size on the screen over its own,
  // which counts for an atlas that is loaded by the size at which its sprites are drawn.
  std::shared_ptr<Texture> GetTexture(float drawnScale = 1) const;

  std::string atlas;
  // The least pixels to a unit among the atlas's sprites.
  float density = 2;
  // For pictures drawn at many sizes, mostly below their own, such as flags: the copy of the atlas
  // is chosen by the size at which each is drawn. Elsewhere the screen's density alone chooses it,
  // so that the sprites of one screen share a texture.
  bool isByDrawnSize = false;
  Rect uv;    // min belongs to the lower left corner.
  Vec2 size;  // In UI units, like the border.
  Border border;
};

class SpriteAtlas : public System {
 public:
  // Sprites stay apart in this many of the texture's smaller copies. In the others a thin line
  // would mix with its neighbours.
  static constexpr int SmallerCopies = 3;

  SpriteAtlas();

  // How often the GPU's copy of an atlas may be halved when a unit covers `pixelsPerUnit` pixels of
  // the screen, so that a sprite drawn at its own size looks as it did with the whole copy.
  static int HalvingsAt(float pixelsPerUnit, float density);
  // The bake's copy of an atlas halved so often, as a texture's path.
  static std::string HalvedFile(std::string_view atlas, int halvings);

  // Null when there is no such sprite.
  static const SpriteFrame* Find(std::string_view sprite);
  // In alphabetical order.
  static std::vector<std::string> SpritesOf(std::string_view atlas);

 private:
  std::map<std::string, SpriteFrame, std::less<>> _frames;
};

}  // namespace engine
