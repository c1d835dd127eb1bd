/*
 * Reads the SVGs of a folder and multiplies those with a JSON file beside them into variants.
 * ReadSvgFolder hands such a source to Expand, which fills the placeholders of its name and text
 * axis by axis through Filled, and then refuses any result whose text still holds one.
 */
#include "bake/svg/SvgVariants.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"

namespace bake {
namespace {

using engine::JsonView;

// Axes are filled one after another, so a value may itself hold a placeholder that a later axis
// fills.
SvgVariant Filled(SvgVariant picture, const JsonView& values) {
  for (const auto& [key, value] : values.Members()) {
    const std::string text =
        value.IsNumber() ? fmt::to_string(value.As<float>()) : value.As<std::string>();
    picture.name = engine::ReplaceAll(picture.name, "${" + key + "}", text);
    picture.svg = engine::ReplaceAll(picture.svg, "${" + key + "}", text);
  }
  return picture;
}

std::vector<SvgVariant> Expand(SvgVariant source, const JsonView& description) {
  description.AllowOnly({"name", "axes"});
  // Only the last part changes: "ui/Button" with the name "Big${colour}" becomes
  // "ui/Big${colour}".
  source.name =
      std::filesystem::path(source.name).replace_filename(description.Get<std::string>("name"));
  std::vector<SvgVariant> variants{source};
  for (const JsonView& axis : description["axes"].Elements()) {
    // The exchange empties the list while the loop walks the old one. Axes of 2 and 3 entries make
    // 1, then 2, then 6 variants; an axis without entries leaves none.
    for (const SvgVariant& partial : std::exchange(variants, {})) {
      for (const JsonView& values : axis.Elements()) variants.push_back(Filled(partial, values));
    }
  }
  return variants;
}

}  // namespace

std::vector<SvgVariant> ReadSvgFolder(Job& job, const std::filesystem::path& folder) {
  const std::vector<std::string> files = job.List(folder);
  std::vector<SvgVariant> pictures;
  for (const std::string& file : files) {
    if (!file.ends_with(".svg")) continue;
    const std::string stem = std::filesystem::path(file).replace_extension();
    const SvgVariant source{stem, "content" / folder / file, job.Read(folder / file)};
    const bool hasVariants = std::find(files.begin(), files.end(), stem + ".json") != files.end();
    for (SvgVariant& picture : hasVariants ? Expand(source, job.ReadJson(folder / (stem + ".json")))
                                           : std::vector{source}) {
      if (const size_t open = picture.svg.find("${"); open != std::string::npos) {
        const size_t length = picture.svg.find('}', open) - open + 1;
        throw engine::ContentError(picture.file,
                                   "nothing fills " + picture.svg.substr(open, length));
      }
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

std::vector<float> RootAttribute(const SvgVariant& picture, std::string_view attribute) {
  // The blank in front keeps "width" from matching within "stroke-width".
  const std::string opening = fmt::format(" {}=\"", attribute);
  const size_t root = picture.svg.find("<svg");
  const size_t start = picture.svg.find(opening, root);
  // An attribute found past the root's > belongs to an inner element; a missing one gives npos,
  // which also ends here.
  if (start >= picture.svg.find('>', root)) return {};
  std::istringstream rest(picture.svg.substr(start + opening.size()));
  return {std::istream_iterator<float>(rest), {}};
}

}  // namespace bake
