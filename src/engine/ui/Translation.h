// The game's texts, as far as the engine needs them: for labels that a prefab gives a key.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct Translation {
  // A code such as "tr", which decides how texts are put in capitals.
  std::string language;
  // Nothing for a key that is not known.
  std::function<std::optional<std::string>(std::string_view key)> find;

  // Every label shows the new language at once.
  static void Set(Translation translation);
  static const Translation& Current();
  // Changes with each Set.
  static int Version();
  // By the rules of the current language.
  static std::string ToUpper(std::string_view text);
};

}  // namespace engine
