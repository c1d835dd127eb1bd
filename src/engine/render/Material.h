// How a surface looks. A model brings its own materials; others are JSON files anywhere under the
// content, or are written out in a prefab. docs/rendering.md lists the keys.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/Texture.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class ShaderProgram;

// Lit takes the scene's lights. Baked has its light painted in, which only the sky tints. Glow is
// as bright as it is painted.
enum class Shading { Lit, Baked, Glow };
ENUM_NAMES(Shading, Lit, Baked, Glow)

// What a surface's alpha does: nothing, cut holes, let through, or scale the light that it adds.
enum class AlphaMode { Opaque, Mask, Blend, Add };
ENUM_NAMES(AlphaMode, Opaque, Mask, Blend, Add)

struct Material {
  // A uniform of the shader, such as "_Blend".
  using Property = std::variant<float, Vec4, Color, std::shared_ptr<Texture>>;

  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<Material> Decode(std::string_view bytes, const std::string& file);
  static Material FromJson(const JsonView& description);
  // From its path, or from the material written out.
  static std::shared_ptr<Material> Read(const JsonView& value);

  bool IsSeeThrough() const { return alpha == AlphaMode::Blend || alpha == AlphaMode::Add; }
  // Hands the textures and the uniforms to the shader, which is in use.
  void Bind(ShaderProgram& program) const;

  std::string name;
  std::string shader = "Surface";
  Shading shading = Shading::Lit;
  AlphaMode alpha = AlphaMode::Opaque;
  std::shared_ptr<Texture> mainTexture;
  bool repeats = true;
  Color color = Colors::White;
  float metal = 0;
  float roughness = 1;
  bool isTwoSided = false;
  std::map<std::string, Property, std::less<>> properties;
};

template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCodec {
  static std::shared_ptr<Material> Read(const JsonView& value, Object& /*holder*/) {
    return value.IsNull() ? nullptr : Material::Read(value);
  }
};

}  // namespace engine
