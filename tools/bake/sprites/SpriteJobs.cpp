#include "bake/sprites/SpriteJobs.h"

#include "bake/core/Bakery.h"
#include "bake/core/ImageTools.h"
#include "bake/sprites/AtlasBuilder.h"
#include "bake/svg/Svg.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Code{"core", "sprites", "svg"};
const fs::path FlagFolder = "/usr/share/iso-flags-png-320x240";

void BakeAtlas(Job& job, const std::string& name) {
  AtlasBuilder atlas;
  for (const SvgVariant& picture : ReadSvgFolder(job, "art/sprites/" + name)) atlas.Add(picture);
  atlas.Write(job, name);
}

engine::Image ReadFlag(Job& job, const fs::path& file) {
  return engine::Image::Decode(job.Read(FlagFolder / file), (FlagFolder / file).string());
}

// A flag's sprite is named by its country's code in lower case.
void BakeFlags(Job& job) {
  constexpr int Reduction = 4;
  constexpr float PixelsPerUnit = 1.25f;
  AtlasBuilder atlas;
  // A flag is drawn beside a name or in a list as often as at its own size.
  atlas.ChooseCopyByDrawnSize();
  for (const fs::path file : job.List(FlagFolder)) {
    if (file.stem().string().size() != 2) continue;
    atlas.Add(file.stem(), Shrunk(ReadFlag(job, file), Reduction), PixelsPerUnit);
  }
  atlas.Write(job, "Flags");
}

// The championships' flags, for the boards beside the track. These are opaque, so the clear margin
// and the rounded corners are cut off.
void BakeCountries(Job& job) {
  constexpr int Margin = 32;
  for (const auto& [country, code] : job.ReadJson("art/countries.json").Members()) {
    const engine::Image flag = ReadFlag(job, code.As<std::string>() + ".png");
    engine::Image cloth(flag.Width() - 2 * Margin, flag.Height() - 2 * Margin);
    for (int y = 0; y < cloth.Height(); ++y) {
      for (int x = 0; x < cloth.Width(); ++x) cloth.At(x, y) = flag.At(Margin + x, Margin + y);
    }
    job.WritePng("UI/countries/" + country + ".png", cloth);
  }
}

}  // namespace

void BakePictures(Job& job, const std::string& from, const std::string& to) {
  for (const SvgVariant& picture : ReadSvgFolder(job, from)) {
    const auto density = RootAttribute(picture, "data-density");
    engine::Image image =
        RenderSvg(picture.svg, picture.file, density.empty() ? 1 : density.front());
    // An opaque picture of fine grain, such as the ground, says data-jpeg="QUALITY".
    if (const auto jpeg = RootAttribute(picture, "data-jpeg"); !jpeg.empty()) {
      if (!std::ranges::all_of(image.Pixels(), [](engine::Pixel pixel) { return pixel.a == 255; }))
        throw engine::ContentError(picture.file, "data-jpeg needs a picture without transparency");
      job.Write(to + "/" + picture.name + ".jpg", EncodeJpeg(image, std::lround(jpeg.front())));
      continue;
    }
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
  bakery.Add("pictures/countries", Code, BakeCountries);
}

}  // namespace bake
