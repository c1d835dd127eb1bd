#include "bake/sprites/AtlasBuilder.h"

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "bake/core/ImageTools.h"
#include "bake/svg/Svg.h"
#include "engine/base/ContentError.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"

namespace bake {
namespace {

using namespace engine;

// Sprites are packed in blocks of this many pixels and padded by as many, so that they stay sharp
// and apart in the texture's smaller copies.
constexpr int Block = 1 << SpriteAtlas::SmallerCopies;
constexpr int AtlasWidth = 2048;
constexpr int MaxAtlasHeight = 4096;
constexpr float UsualDensity = 2;

// Answers the height that is used.
int Pack(std::vector<stbrp_rect>& blocks, const std::string& atlas) {
  std::vector<stbrp_node> nodes(AtlasWidth / Block);
  stbrp_context packer;
  stbrp_init_target(&packer, AtlasWidth / Block, MaxAtlasHeight / Block, nodes.data(),
                    std::ssize(nodes));
  if (!stbrp_pack_rects(&packer, blocks.data(), std::ssize(blocks))) {
    throw ContentError(atlas, "the sprites do not fit into one atlas; move some to another");
  }
  int rows = 1;
  for (const stbrp_rect& block : blocks) rows = std::max(rows, block.y + block.h);
  return rows * Block;
}

}  // namespace

void AtlasBuilder::Add(std::string name, Image image, float pixelsPerUnit, Vec4 border) {
  for (const Entry& entry : _entries) {
    if (entry.name == name) throw ContentError(name, "two sprites have this name");
  }
  BleedColors(image);
  _entries.push_back({std::move(name), std::move(image), pixelsPerUnit, border});
}

void AtlasBuilder::Add(const SvgVariant& picture) {
  const auto density = RootAttribute(picture, "data-density");
  const auto border = RootAttribute(picture, "data-border");
  if (!border.empty() && border.size() != 4)
    throw ContentError(picture.file, "a border has four numbers");
  const float pixelsPerUnit = density.empty() ? UsualDensity : density.front();
  Add(std::filesystem::path(picture.name).filename(),
      RenderSvg(picture.svg, picture.file, pixelsPerUnit), pixelsPerUnit,
      border.empty() ? Vec4(0) : Vec4(border[0], border[1], border[2], border[3]));
}

void AtlasBuilder::Write(Job& job, const std::string& atlas) const {
  std::vector<stbrp_rect> blocks;
  for (const Entry& entry : _entries) {
    const Int2 size = (entry.image.Size() + Block - 1) / Block + 2;
    blocks.push_back({.w = size.x, .h = size.y});
  }
  Image sheet(AtlasWidth, Pack(blocks, atlas));
  // The least pixels to a unit of any sprite, which tells how much of the detail a screen shows.
  float density = _entries.empty() ? UsualDensity : _entries.front().pixelsPerUnit;
  for (const Entry& entry : _entries) density = std::min(density, entry.pixelsPerUnit);
  Json list{{"pixels", {sheet.Width(), sheet.Height()}},
            {"density", density},
            {"sprites", Json::object()}};
  if (_isByDrawnSize) list["byDrawnSize"] = true;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const auto& [name, image, pixelsPerUnit, border] = _entries[i];
    const Int2 corner = Int2(blocks[i].x, blocks[i].y) * Block;
    const Vec2 size = Vec2(image.Size()) / pixelsPerUnit;
    sheet.Paste(Padded(image, Block), corner);
    list["sprites"][name] = {
        {"rect", {corner.x + Block, corner.y + Block, image.Width(), image.Height()}},
        {"size", {size.x, size.y}},
        {"border", {border.x, border.y, border.z, border.w}}};
  }
  job.WritePng("Atlases/" + atlas + ".png", sheet);
  // For screens that show no finer detail, so that they need not unpack the whole.
  Image halved = sheet;
  for (int halvings = 1; halvings < SpriteAtlas::SmallerCopies; ++halvings) {
    halved = Texture::Halved(halved);
    job.WritePng(SpriteAtlas::HalvedFile(atlas, halvings) + ".png", halved);
  }
  job.Write("Atlases/" + atlas + ".json", list.dump());
}

}  // namespace bake
