// Assets that are only text: a table, or a JSON document.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/JsonView.h"

namespace engine {

struct TextAsset {
  static constexpr std::array Extensions{".txt"};
  static std::shared_ptr<TextAsset> Decode(std::string_view bytes, const std::string&) {
    return std::make_shared<TextAsset>(TextAsset{std::string(bytes)});
  }

  std::string text;
};

// Specialising the traits spares JsonView from needing Extensions and Decode members of its own.
template <>
struct AssetTraits<JsonView> {
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<JsonView> Decode(std::string_view bytes, const std::string& file) {
    return std::make_shared<JsonView>(JsonView::Parse(bytes, file));
  }
};

}  // namespace engine
