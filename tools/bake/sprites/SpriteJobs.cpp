#include "bake/sprites/SpriteJobs.h"

#include "bake/core/Bakery.h"
#include "bake/core/ImageTools.h"
#include "bake/sprites/AtlasBuilder.h"
#include "bake/svg/Svg.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Code{"core", "sprites", "svg"};

void BakeAtlas(Job& job, const std::string& name) {
  AtlasBuilder atlas;
  for (const SvgVariant& picture : ReadSvgFolder(job, "art/sprites/" + name)) atlas.Add(picture);
  atlas.Write(job, name);
}

// A flag's sprite is named by its country's code in lower case.
void BakeFlags(Job& job) {
  const fs::path folder = "/usr/share/iso-flags-png-320x240";
  constexpr int Reduction = 4;
  constexpr float PixelsPerUnit = 1.25f;
  AtlasBuilder atlas;
  for (const fs::path file : job.List(folder)) {
    if (file.stem().string().size() != 2) continue;
    const auto flag = engine::Image::Decode(job.Read(folder / file), (folder / file).string());
    atlas.Add(file.stem(), Shrunk(flag, Reduction), PixelsPerUnit);
  }
  atlas.Write(job, "Flags");
}

}  // namespace

void BakePictures(Job& job, const std::string& from, const std::string& to) {
  for (const SvgVariant& picture : ReadSvgFolder(job, from)) {
    const auto density = RootAttribute(picture, "data-density");
    engine::Image image =
        RenderSvg(picture.svg, picture.file, density.empty() ? 1 : density.front());
    BleedColors(image);
    job.WritePng(to + "/" + picture.name + ".png", image);
  }
}

void AddSpriteJobs(Bakery& bakery) {
  for (const std::string& name : bakery.FoldersIn("art/sprites")) {
    bakery.Add("sprites/" + name, Code, [name](Job& job) { BakeAtlas(job, name); });
  }
  for (const std::string& name : bakery.FoldersIn("art/pictures")) {
    bakery.Add("pictures/" + name, Code,
               [name](Job& job) { BakePictures(job, "art/pictures/" + name, "Pictures/" + name); });
  }
  bakery.Add("sprites/Flags", Code, BakeFlags);
}

}  // namespace bake
