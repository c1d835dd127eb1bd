#include "engine/ui/SpriteAtlas.h"

#include <filesystem>

#include "engine/assets/TextAsset.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<Texture> SpriteFrame::GetTexture() const {
  return Assets::Get<Texture>("Atlases/" + atlas);
}

SpriteAtlas::SpriteAtlas() : System(Order::Ui) {
  for (const std::string& file : Assets::ListFiles("Atlases")) {
    if (!file.ends_with(".json")) continue;
    const JsonView json = JsonView::Parse(Assets::ReadFile(file), file);
    const Vec2 side = json.Get<Vec2>("pixels");
    for (const auto& [name, sprite] : json["sprites"].Members()) {
      const Vec4 pixels = sprite.Get<Vec4>("rect");  // Left, top, width, height.
      const Vec4 border = sprite.Get("border", Vec4(0));
      const SpriteFrame frame{
          std::filesystem::path(file).stem(),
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
