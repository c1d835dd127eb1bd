// The shaders that the game is known to need, so that they can be compiled behind the splash and
// not in the middle of a race. The file lists each shader's sets of keywords:
// { "Surface": ["LIT", "LIT TEXTURED"] }.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

namespace engine {

struct ShaderVariant {
  auto operator<=>(const ShaderVariant&) const = default;

  std::string shader;
  std::set<std::string> keywords;
};

struct ShaderVariants {
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<ShaderVariants> Decode(std::string_view bytes, const std::string& file);

  bool IsWarmedUp() const;
  // Does nothing without a graphics context.
  void WarmUp() const;

  std::set<ShaderVariant> all;
};

}  // namespace engine
