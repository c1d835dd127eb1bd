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
  // Loaded when first asked for.
  std::shared_ptr<Texture> GetTexture() const;

  std::string atlas;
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

  // Null when there is no such sprite.
  static const SpriteFrame* Find(std::string_view sprite);
  // In alphabetical order.
  static std::vector<std::string> SpritesOf(std::string_view atlas);

 private:
  std::map<std::string, SpriteFrame, std::less<>> _frames;
};

}  // namespace engine
