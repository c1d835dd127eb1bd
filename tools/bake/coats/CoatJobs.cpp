/*
 * Reads the horse's anatomy, shared layers and motifs into a Workshop, evaluates coats point by
 * point against it, and writes the results as JPEGs or as entries of the UI atlas. AddCoatJobs
 * registers one job for the icons, one for each family file and one for each texture folder. A job
 * opens its own Workshop if it needs one, so jobs share no state. The icon job draws its plain
 * pictures first, then dyes copies of them with coats and silks.
 */
#include "bake/coats/CoatJobs.h"

#include "bake/coats/Coat.h"
#include "bake/core/Bakery.h"
#include "bake/core/ImageTools.h"
#include "bake/sprites/AtlasBuilder.h"
#include "bake/svg/Svg.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

using namespace engine;
using namespace coats;

const std::filesystem::path Folder = "art/coats";
// Folders whose code decides whether a job is stale; Bakery::Add follows their includes as well.
const std::vector<std::string> Code{"coats", "core", "sprites", "svg"};
// One size for all, because a hybrid's coat is two of them blended pixel by pixel.
constexpr Int2 CoatSize{768, 640};
// The grain of the hair would make a PNG five times as large. Above this, the coat on the horse
// looks no different and takes half as much again.
constexpr int CoatQuality = 85;

Image Draw(const SvgVariant& picture, float density = 1) {
  Image image = RenderSvg(picture.svg, picture.file, density);
  BleedColors(image);
  return image;
}

Workshop OpenWorkshop(Job& job) {
  const JsonView mapping = job.ReadJson("art/horse/body.json")["coat"];
  const auto z = mapping.Get<Vec2>("z");
  const auto y = mapping.Get<Vec2>("y");
  // The pairs are regrouped into corners: z [a, b] and y [c, d] become the points (a, c) and (b,
  // d).
  Workshop workshop{Anatomy(job.ReadJson(Folder / "anatomy.json"), {{z[0], y[0]}, {z[1], y[1]}}),
                    job.ReadJson(Folder / "layers.json")};
  for (const SvgVariant& motif : ReadSvgFolder(job, Folder / "motifs")) {
    workshop.motifs.emplace(motif.name, Draw(motif));
  }
  return workshop;
}

void BakeCoats(Job& job, const std::string& file) {
  const Workshop workshop = OpenWorkshop(job);
  const JsonView family = job.ReadJson(Folder / "coats" / file);
  family.AllowOnly({"folder", "icons", "coats"});
  const Region& body = workshop.anatomy.RegionNamed("body", family);
  for (const auto& [name, description] : family["coats"].Members()) {
    const Image image = Coat(description, workshop).Paint(workshop.anatomy.View(), CoatSize, body);
    // The folder is joined to the name as plain text, so it has to bring its own trailing slash.
    job.Write(family.Get<std::string>("folder") + name + ".jpg", EncodeJpeg(image, CoatQuality));
  }
}

void BakeTextures(Job& job, const std::string& folder) {
  for (const SvgVariant& picture : ReadSvgFolder(job, Folder / "textures" / folder)) {
    job.WritePng(picture.name + ".png", RenderSvg(picture.svg, picture.file));
  }
}

// [left, bottom, right, top]
Rect ReadRect(const JsonView& json) {
  const auto edges = json.As<Vec4>();
  const Rect rect{{edges.x, edges.y}, {edges.z, edges.w}};
  if (rect.IsEmpty()) json.Fail("the rectangle is empty");
  return rect;
}

// A white and grey drawing, coloured as the UI would tint it, but with what `view` shows.
Image Dyed(Image drawing, const Rect& view, const std::function<Color(Vec2)>& dye) {
  // `drawing` is a copy, so one master can be dyed again for the next coat. Fully transparent
  // pixels are skipped, which keeps their colour and saves evaluating the dye there.
  for (int y = 0; y < drawing.Height(); ++y) {
    for (int x = 0; x < drawing.Width(); ++x) {
      Pixel& pixel = drawing.At(x, y);
      if (pixel.a == 0) continue;
      pixel = (Color::FromPixel(pixel) * dye(PointInView(view, drawing.Size(), {x, y}))).ToPixel();
    }
  }
  return drawing;
}

class IconBaker {
 public:
  explicit IconBaker(Job& job)
      : _job(job),
        _plan(job.ReadJson(Folder / "icons.json")),
        _density(_plan.Get<float>("density")) {}

  void Bake() {
    for (const SvgVariant& picture : ReadSvgFolder(_job, Folder / "icons")) {
      // Each picture goes into the atlas as it is and stays in `_drawings`, where Add looks up its
      // masters. This loop therefore has to run before AddCoats and AddMasks.
      _atlas.Add(picture.name, _drawings[picture.name] = Draw(picture, _density), _density);
    }
    AddCoats();
    AddMasks();
    _atlas.Write(_job, "UIHorseTextures");
  }

 private:
  void AddCoats() {
    // Layers keep pointers into the workshop, so it has to outlive the coats made in this method.
    const Workshop workshop = OpenWorkshop(_job);
    for (const std::string& file : _job.List(Folder / "coats")) {
      const JsonView family = _job.ReadJson(Folder / "coats" / file);
      if (!family.Get("icons", false)) continue;
      for (const auto& [name, description] : family["coats"].Members()) {
        const Coat coat(description, workshop);
        // A shift moves the point that is looked up on the coat, not the drawing, so the same head
        // can show another part of the hide.
        const Vec2 head = description.Get("headShift", Vec2(0));
        const Vec2 swatch = description.Get("swatchShift", Vec2(0));
        Add("icon_" + name, _plan["head"], [&](Vec2 point) { return coat.At(point + head); });
        Add(name, _plan["swatch"], [&](Vec2 point) { return coat.At(point + swatch); });
      }
    }
  }

  void AddMasks() {
    const JsonView mask = _plan["mask"];
    const auto silks = ReadSvgFolder(_job, Folder / "textures/silks");
    for (const std::string& name : mask["silks"].AsList<std::string>()) {
      const auto silk = std::ranges::find(silks, "HorseTextures/Shirt/" + name, &SvgVariant::name);
      if (silk == silks.end()) mask.Fail("there is no silk \"" + name + "\"");
      const Image shirt = Draw(*silk);
      Add("icon_Mask_" + name, mask, [&](Vec2 point) {
        // SampleImage measures from the top, while views give their bottom edge first, so y is
        // turned over: 0.25 becomes 0.75.
        return SampleImage(shirt, {point.x, 1 - point.y});
      });
    }
  }

  void Add(const std::string& name, const JsonView& kind, const std::function<Color(Vec2)>& dye) {
    const auto drawing = _drawings.find(kind.Get<std::string>("drawing"));
    if (drawing == _drawings.end()) kind.Fail("there is no such drawing");
    _atlas.Add(name, Dyed(drawing->second, ReadRect(kind["view"]), dye), _density);
  }

  Job& _job;
  // Declared before `_density`, which is initialised from it.
  JsonView _plan;
  float _density;
  std::map<std::string, Image> _drawings;
  AtlasBuilder _atlas;
};

}  // namespace

void AddCoatJobs(Bakery& bakery) {
  bakery.Add("coats/icons", Code, [](Job& job) { IconBaker(job).Bake(); });
  for (const std::string& file : ListFiles(bakery.Sources() / Folder / "coats")) {
    // `file` is captured by value because the job runs after this loop has ended.
    bakery.Add("coats/" + file, Code, [file](Job& job) { BakeCoats(job, file); });
  }
  for (const std::string& folder : bakery.FoldersIn(Folder / "textures")) {
    bakery.Add("coats/textures/" + folder, Code, [folder](Job& job) { BakeTextures(job, folder); });
  }
}

}  // namespace bake
