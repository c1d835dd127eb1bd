/*
 * Gathers the named colours and styles from the files under Styles into two maps as the system is
 * made, and looks them up for whoever reads a description. A name may occur once in each section
 * across all files. ReadColor is static and reaches the colours through the current world.
 */
#include "engine/scene/Styles.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"

namespace engine {

Styles::Styles() : System(Order::Scene) {
  for (const std::string& file : Assets::ListFiles("Styles")) {
    const JsonView json = *Assets::Get<JsonView>(file);
    json.AllowOnly({"colors", "styles"});
    for (const auto& [section, entries] : json.Members()) {
      for (const auto& [name, value] : entries.Members()) {
        // Any section but "colors" lands among the styles, so this relies on the AllowOnly above.
        const bool isNew = section == "colors" ? _colors.emplace(name, value.As<Color>()).second
                                               : _styles.emplace(name, value).second;
        if (!isNew) value.Fail("another file has this name already");
      }
    }
  }
}

const JsonView& Styles::Style(const JsonView& name) const {
  const auto found = _styles.find(name.As<std::string>());
  if (found == _styles.end())
    name.Fail(fmt::format("unknown style \"{}\"", name.As<std::string>()));
  return found->second;
}

Color Styles::ReadColor(const JsonView& value) {
  if (!value.IsString() || value.As<std::string>().starts_with('#')) return value.As<Color>();

  const auto words = Split(value.As<std::string>(), ' ');
  const auto& colors = World::Current().Get<Styles>()._colors;
  const auto found = colors.find(words.front());
  if (found == colors.end()) value.Fail(fmt::format("unknown colour \"{}\"", words.front()));
  Color color = found->second;
  if (words.size() > 1) {
    const char* end = words[1].data() + words[1].size();
    // In "ink 0.7" the number replaces the alpha of "ink". It must use up its whole word, so
    // "0.7x" fails, as does a third word.
    if (words.size() > 2 || std::from_chars(words[1].data(), end, color.a).ptr != end) {
      value.Fail("expected a colour's name and an alpha");
    }
  }
  return color;
}

}  // namespace engine
