// What a label says: a text as it stands, or else the translation of a key.
#pragma once

#include <string>

namespace engine {

struct Caption {
  // A key without a translation is logged, and stands for itself.
  std::string Text() const;
  // Throws for such a key.
  void Validate() const;

  bool operator==(const Caption&) const = default;

  std::string text;
  std::string key;
};

}  // namespace engine
