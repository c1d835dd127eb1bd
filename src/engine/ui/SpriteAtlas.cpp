/*
 * Reads the atlas descriptions under Atlases/ into one map of frames by name, and chooses how far
 * the texture of a frame may be halved for the scale at which it is drawn. The constructor alone
 * fills the map, so a pointer from Find holds as long as the system lives. The lookups go through
 * the current world.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"

namespace engine {

std::shared_ptr<Texture> SpriteFrame::GetTexture(float drawnScale) const {
  const float scale = isByDrawnSize && drawnScale > 0 ? drawnScale : 1;
  const int halvings = SpriteAtlas::HalvingsAt(UiRoot::PixelsPerUnit() * scale, density);
  const std::string halved = SpriteAtlas::HalvedFile(atlas, halvings);
  // A copy halved in advance is taken if there is one. Otherwise the whole atlas is loaded and the
  // texture is told how many halvings to make.
  if (halvings > 0 && Assets::Exists<Texture>(halved)) {
    auto texture = Assets::Get<Texture>(halved);
    texture->SetHalvedInFile(halvings);
    return texture;
  }
  auto texture = Assets::Get<Texture>("Atlases/" + atlas);
  texture->SetHalvings(halvings);
  return texture;
}

std::string SpriteAtlas::HalvedFile(std::string_view atlas, int halvings) {
  return fmt::format("Atlases/Halved{}/{}", halvings, atlas);
}

int SpriteAtlas::HalvingsAt(float pixelsPerUnit, float density) {
  // Written as negations so that NaN, too, ends here with the whole copy.
  if (!(pixelsPerUnit > 0) || !(density > 0)) return 0;
  // The GPU draws a sprite at its own size from the copy nearest to it in detail, the one of
  // log2(density / pixelsPerUnit) rounded, so the larger copies are never read.
  const int halvings = static_cast<int>(std::floor(std::log2(density / pixelsPerUnit) + 0.5f));
  // A density of 2 at 0.5 pixels per unit gives log2(4) = 2. At 0.25 it would be 3, which is held
  // to 2, and a screen finer than the atlas gives a negative number, held to 0.
  return std::clamp(halvings, 0, SmallerCopies - 1);
}

SpriteAtlas::SpriteAtlas() : System(Order::Ui) {
  for (const std::string& file : Assets::ListFiles("Atlases")) {
    if (!file.ends_with(".json")) continue;
    const JsonView json = JsonView::Parse(Assets::ReadFile(file), file);
    const Vec2 side = json.Get<Vec2>("pixels");
    const float density = json.Get("density", SpriteFrame{}.density);
    const bool isByDrawnSize = json.Get("byDrawnSize", false);
    for (const auto& [name, sprite] : json["sprites"].Members()) {
      // Pixels count downwards from the top, so the lower edge is top plus height: 0, 0, 64, 32 in
      // an atlas of 128 by 128 gives a uv from (0, 0.25) to (0.5, 0).
      const Vec4 pixels = sprite.Get<Vec4>("rect");  // Left, top, width, height.
      const Vec4 border = sprite.Get("border", Vec4(0));
      const SpriteFrame frame{
          std::filesystem::path(file).stem(),
          density,
          isByDrawnSize,
          {Vec2(pixels.x, pixels.y + pixels.w) / side, Vec2(pixels.x + pixels.z, pixels.y) / side},
          sprite.Get<Vec2>("size"),
          {border.x, border.y, border.z, border.w}};
      if (!_frames.emplace(name, frame).second) sprite.Fail("another atlas has this name too");
    }
  }
}

const SpriteFrame* SpriteAtlas::Find(std::string_view sprite) {
  const auto& frames = World::Current().Get<SpriteAtlas>()._frames;
  const auto found = frames.find(sprite);
  return found == frames.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteAtlas::SpritesOf(std::string_view atlas) {
  std::vector<std::string> names;
  for (const auto& [name, frame] : World::Current().Get<SpriteAtlas>()._frames) {
    if (frame.atlas == atlas) names.push_back(name);
  }
  return names;
}

}  // namespace engine
